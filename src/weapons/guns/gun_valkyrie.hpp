#pragma once

#include "weapons/guns/muzzle_gun.hpp"

namespace zr {

// A gun firing a fan of three projectiles 15 degrees apart, with no random spread.
class GunValkyrie : public MuzzleGun {
  ZR_CLASS(GunValkyrie)
 public:
  static constexpr float kFanAngle = 15.0f;

  static void Describe(Fields<GunValkyrie>& f);

 private:
  void Fire(const DamageBox& damage) override;
};

}  // namespace zr
