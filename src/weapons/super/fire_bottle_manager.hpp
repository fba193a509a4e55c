#pragma once

#include "weapons/super/grenade_manager.hpp"

namespace zr {

// Throws one fire bottle from the aim pivot, exactly as a grenade is thrown; its
// template field keeps the grenade's name.
class FireBottleManager : public GrenadeManager {
  ZR_CLASS(FireBottleManager)
 public:
  static void Describe(Fields<FireBottleManager>& f);
};

}  // namespace zr
