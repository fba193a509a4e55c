/*
 * Fires three projectiles per pull at fixed offsets, with one set of muzzle effects and one sound
 * for all three.
 */
#include "weapons/guns/gun_valkyrie.hpp"

#include "platform/data/fields.hpp"
#include "weapons/guns/gun_volley.hpp"

namespace zr {

ZR_REGISTER_CLASS(GunValkyrie);

void GunValkyrie::Describe(Fields<GunValkyrie>& f) { f.Base<MuzzleGun>(); }

void GunValkyrie::Fire(const DamageBox& damage) {
  Object* muzzle = m_position_gun.Get();
  if (!muzzle) return;
  // Facing left gives -180, so the fan leaves at -195, -180 and -165 degrees from the muzzle's own
  // rotation.
  const float a = GunVolley::FlipAngle(*muzzle, m_is_flip);
  SpawnMuzzleEffects(*muzzle, a);
  // The fan ignores the spread.
  for (float offset : {-kFanAngle, 0.0f, kFanAngle})
    GunVolley::SpawnBullet(m_bullet.Get(), *muzzle, a + offset, damage);
  PlayShootSound();
  ShotFired();
}

}  // namespace zr
