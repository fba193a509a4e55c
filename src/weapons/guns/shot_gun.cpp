/*
 * Fires m_count_bullet projectiles per pull, while the effects, the sound and ShotFired come once
 * per volley.
 */
#include "weapons/guns/shot_gun.hpp"

#include "platform/data/fields.hpp"
#include "weapons/guns/gun_volley.hpp"

namespace zr {

ZR_REGISTER_CLASS(ShotGun);

void ShotGun::Describe(Fields<ShotGun>& f) {
  f.Base<MuzzleGun>();
  f("m_count_bullet", &ShotGun::m_count_bullet);
}

void ShotGun::OnCreate() {
  MuzzleGun::OnCreate();
  // A count out of range becomes one pellet, not the nearest bound: 25 gives 1, not 20. Zero is
  // kept, and such a volley has effects and sound but no pellets.
  if (m_count_bullet < 0 || m_count_bullet > kMaxPellets) m_count_bullet = 1;
}

void ShotGun::Fire(const DamageBox& damage) {
  Object* muzzle = m_position_gun.Get();
  if (!muzzle) return;
  const float a = GunVolley::FlipAngle(*muzzle, m_is_flip);
  SpawnMuzzleEffects(*muzzle, a);
  for (int i = 0; i < m_count_bullet; ++i) {
    GunVolley::SpawnBullet(m_bullet.Get(), *muzzle, a + GunVolley::Spread(m_accuracy_of_fire), damage);
  }
  PlayShootSound();
  ShotFired();
}

}  // namespace zr
