#pragma once

#include <string>

#include "shared/combat/abstract_gun.hpp"

namespace zr {

// A melee weapon: it never fires, and is always ready.
class SteelArms : public AbstractGun {
  ZR_CLASS(SteelArms)
 public:
  void Shoot(const DamageBox& /*damage*/) override {}
  bool IsCanShoot() const override { return true; }

  static void Describe(Fields<SteelArms>& f);

 private:
  std::string m_sound_shoot;
};

}  // namespace zr
