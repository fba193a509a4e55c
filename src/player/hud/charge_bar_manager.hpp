#pragma once

#include "platform/core/color.hpp"
#include "platform/core/ref.hpp"
#include "player/hud/player_bar.hpp"

namespace zr {

class Image;

// The player's energy bar: fills "ChargeBar"; when the energy runs dry the
// "ChargeForeground" flashes red five times within half a second.
class ChargeBarManager : public PlayerBar {
  ZR_CLASS(ChargeBarManager)
 public:
  static constexpr int kBlinks = 5;
  static constexpr float kBlinkStepSeconds = 0.05f;

  ChargeBarManager() : PlayerBar(StatType::CHARGE, "ChargeBar") {}

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Fields<ChargeBarManager>& f);

 private:
  void OnPlayerFound(PlayerStat& stat) override;
  void Subscribe();
  void OnChargeChange(float value);
  Routine Blink();

  Ref<Image> m_charge_foreground;
  Color m_foreground_color = Color::White();
  Ref<PlayerStat> m_subscribed;
  RoutineHandle m_blink;
};

}  // namespace zr
