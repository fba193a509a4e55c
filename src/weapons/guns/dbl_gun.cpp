/*
 * Each volley fires from the first muzzle and then from the second if one is set; SimpleGun's
 * Shoot and Burst decide when MakeShoot runs.
 */
#include "weapons/guns/dbl_gun.hpp"

#include "platform/data/fields.hpp"
#include "weapons/guns/gun_volley.hpp"

namespace zr {

ZR_REGISTER_CLASS(DblGun);

void DblGun::Describe(Fields<DblGun>& f) {
  f.Base<SimpleGun>();
  f("m_position_gun_2", &DblGun::m_position_gun_2);
}

void DblGun::MakeShoot(const DamageBox& damage) {
  Object* muzzle = m_position_gun.Get();
  // Without the first muzzle nothing fires, even if the second is set.
  if (!muzzle) return;
  const float a = GunVolley::FlipAngle(*muzzle, m_is_flip);
  FireFrom(*muzzle, a, damage);
  if (Object* second = m_position_gun_2.Get()) FireFrom(*second, a, damage);
  PlayShootSound();
  ShotFired();
}

}  // namespace zr
