#include "weapons/guns/shot_gun.hpp"

#include "level/blink_point_light.hpp"
#include "platform/core/time.hpp"
#include "weapons/guns/gun_volley.hpp"

namespace zr {

ZR_REGISTER_CLASS(ShotGun);

void ShotGun::Describe(Fields<ShotGun>& f) {
  f.Base<AbstractGun>();
  f("m_count_bullet", &ShotGun::m_count_bullet)("m_bullet", &ShotGun::m_bullet)("m_fire_shoot", &ShotGun::m_fire_shoot)(
      "m_position_gun", &ShotGun::m_position_gun)("m_sound_shoot", &ShotGun::m_sound_shoot)(
      "m_sparcles", &ShotGun::m_sparcles)("m_blink", &ShotGun::m_blink)("m_is_flip", &ShotGun::m_is_flip);
}

void ShotGun::OnCreate() {
  AbstractGun::OnCreate();
  m_spawn_blink.Reset(GunVolley::MakeBlink(m_blink.Get(), m_position_gun.Get()));
  if (m_count_bullet < 0 || m_count_bullet > kMaxPellets) m_count_bullet = 1;
}

void ShotGun::OnStart() { m_shoot_cooldown = 0.0f; }

void ShotGun::OnUpdate() {
  if (m_shoot_cooldown > 0.0f) m_shoot_cooldown -= Time::DeltaTime();
}

void ShotGun::Shoot(DamageBox* damage) {
  if (m_shoot_cooldown > 0.0f) return;
  m_shoot_cooldown = m_shooting_rate;
  MakeShoot(damage);
}

void ShotGun::MakeShoot(DamageBox* damage) {
  Object* muzzle = m_position_gun.Get();
  if (!muzzle) return;
  const float a = GunVolley::FlipAngle(*muzzle, m_is_flip);
  GunVolley::SpawnAttached(m_fire_shoot.Get(), *muzzle);
  GunVolley::SpawnEffect(m_sparcles.Get(), *muzzle, a);
  GunVolley::Flash(m_spawn_blink.Get(), *muzzle, a);
  for (int i = 0; i < m_count_bullet; ++i) {
    GunVolley::SpawnBullet(m_bullet.Get(), *muzzle, a + GunVolley::Spread(m_accuracy_of_fire), damage);
  }
  ShotFired();
}

}  // namespace zr
