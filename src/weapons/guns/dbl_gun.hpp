#pragma once

#include "weapons/guns/simple_gun.hpp"

namespace zr {

// A stand-alone gun firing from two muzzles at once: both projectiles take the first
// muzzle's flip angle, each with its own spread, and one sound plays per volley.
class DblGun : public SimpleGun {
  ZR_CLASS(DblGun)
 public:
  static void Describe(Fields<DblGun>& f);

 protected:
  void MakeShoot(const DamageBox& damage) override;

 private:
  Ref<Object> m_position_gun_2;
};

}  // namespace zr
