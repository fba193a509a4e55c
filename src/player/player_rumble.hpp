#pragma once

#include "foundations/constants.hpp"

namespace zr {

// Shakes a player's controller when a hit is taken or the super weapon goes off,
// unless rumble is switched off in the settings.
class PlayerRumble {
 public:
  static void Hit(Constants::TypePlayer player);
  static void SuperWeapon(Constants::TypePlayer player);
};

}  // namespace zr
