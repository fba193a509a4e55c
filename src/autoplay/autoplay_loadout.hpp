#pragma once

#include <string>

#include "autoplay/autoplay_clicker.hpp"

namespace zr {

// The built-in player in the loadout scene: it passes the character shop, spends in
// the weapon shop by AutoplayShopper's rule through the shop's own buttons and
// dialogs, passes the second player's panel, and starts the level. It counts what
// the purchases took from the saved money.
class AutoplayLoadout {
 public:
  // Purchases and button presses in one visit stop here, whatever happens.
  static constexpr int kMaxSteps = 200;

  // Called each frame while the loadout scene is open.
  void Step();
  void Reset();
  int Spent() const { return m_spent; }
  int Purchases() const { return m_purchases; }

 private:
  void ShopWeapons();
  bool Press(const std::string& path);

  AutoplayClicker m_clicker;
  int m_last_money = -1;
  int m_spent = 0;
  int m_purchases = 0;
  int m_steps = 0;
  // The purchase the open dialog was opened for; a dialog opened for nothing is closed.
  bool m_buying = false;
  // A weapon bought and still to be put into the first slot.
  std::string m_to_slot;
  bool m_slotting = false;
  bool m_done = false;
};

}  // namespace zr
