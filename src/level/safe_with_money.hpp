#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Sprite;
class SpriteRenderer;

// A safe in the level: a player standing at it and pressing "Activate" is offered its
// money through the safe dialog ("PanelSafeMoney"); the dialog runs the pay-out
// callback once the reward has been earned, and the safe opens and pays once.
class SafeWithMoney : public Component {
  ZR_CLASS(SafeWithMoney)
 public:
  static constexpr int kDoubleChance = 10;  // in 100
  static constexpr int kMoneySpreadMin = -200;
  static constexpr int kMoneySpreadEnd = 200;  // excluded

  void OnCreate() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;

  int MoneyAmount() const { return m_money; }
  bool IsX2() const { return m_is_x2; }
  bool IsActivate() const { return m_is_activate; }
  bool IsTake() const { return m_is_take; }
  // What the player receives: the amount, doubled for a double safe, times the
  // run-wide money multipliers.
  int OfferedAmount() const;

  static void Describe(Fields<SafeWithMoney>& f);

 private:
  // The safe's own money before the multipliers (the counter applies those).
  int BaseAmount() const { return m_is_x2 ? m_money * 2 : m_money; }
  void PayOut();

  int m_money = 1000;
  // Played by the sound manager when the money is credited; empty plays nothing.
  std::string m_sound_money;
  bool m_is_x2 = false;
  Sprite* m_sprite_open = nullptr;
  Sprite* m_sprite_close = nullptr;
  Ref<SpriteRenderer> m_sprite_renderer;
  bool m_is_activate = false;
  std::string m_sound_chest_open;
  bool m_is_take = false;
};

}  // namespace zr
