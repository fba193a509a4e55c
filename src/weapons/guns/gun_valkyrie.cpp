#include "weapons/guns/gun_valkyrie.hpp"

#include "level/blink_point_light.hpp"
#include "platform/core/time.hpp"
#include "weapons/guns/gun_volley.hpp"

namespace zr {

ZR_REGISTER_CLASS(GunValkyrie);

void GunValkyrie::Describe(Fields<GunValkyrie>& f) {
  f.Base<AbstractGun>();
  f("m_count_bullet", &GunValkyrie::m_count_bullet)("m_bullet", &GunValkyrie::m_bullet)("m_fire_shoot", &GunValkyrie::m_fire_shoot)(
      "m_position_gun", &GunValkyrie::m_position_gun)("m_sound_shoot", &GunValkyrie::m_sound_shoot)(
      "m_sparcles", &GunValkyrie::m_sparcles)("m_blink", &GunValkyrie::m_blink)("m_is_flip", &GunValkyrie::m_is_flip);
}

void GunValkyrie::OnCreate() {
  AbstractGun::OnCreate();
  m_spawn_blink.Reset(GunVolley::MakeBlink(m_blink.Get(), m_position_gun.Get()));
}

void GunValkyrie::OnStart() { m_shoot_cooldown = 0.0f; }

void GunValkyrie::OnUpdate() {
  if (m_shoot_cooldown > 0.0f) m_shoot_cooldown -= Time::DeltaTime();
}

void GunValkyrie::Shoot(DamageBox* damage) {
  if (m_shoot_cooldown > 0.0f) return;
  m_shoot_cooldown = m_shooting_rate;
  MakeShoot(damage);
}

void GunValkyrie::MakeShoot(DamageBox* damage) {
  Object* muzzle = m_position_gun.Get();
  if (!muzzle) return;
  const float a = GunVolley::FlipAngle(*muzzle, m_is_flip);
  GunVolley::SpawnAttached(m_fire_shoot.Get(), *muzzle);
  GunVolley::SpawnEffect(m_sparcles.Get(), *muzzle, a);
  GunVolley::Flash(m_spawn_blink.Get(), *muzzle, a);
  // The fan ignores the spread.
  for (float offset : {-kFanAngle, 0.0f, kFanAngle}) GunVolley::SpawnBullet(m_bullet.Get(), *muzzle, a + offset, damage);
  ShotFired();
}

}  // namespace zr
