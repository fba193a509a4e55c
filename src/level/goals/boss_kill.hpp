#pragma once

#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The boss goal: three seconds of game time after the boss died the level is won.
class BossKill : public Component {
  ZR_CLASS(BossKill)
 public:
  static constexpr float kWinDelaySeconds = 3.0f;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Fields<BossKill>& f);

 private:
  void BossIsDead();
  Routine WinAfterDelay();
};

}  // namespace zr
