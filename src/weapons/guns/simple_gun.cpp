/*
 * Fires single volleys or timed bursts: Shoot starts a cooldown that OnUpdate runs down, and a
 * trigger pull before it is over does nothing. Shoot calls MakeShoot directly or leaves the calls
 * to the Burst routine. Each volley passes its effects and projectile through GunVolley, reusing
 * the light made in OnCreate.
 */
#include "weapons/guns/simple_gun.hpp"

#include "foundations/damage_box.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "shared/effects/blink_point_light.hpp"
#include "weapons/guns/gun_volley.hpp"

namespace zr {

ZR_REGISTER_CLASS(SimpleGun);

void SimpleGun::Describe(Fields<SimpleGun>& f) {
  f.Base<GunFireRate>();
  f("m_bullet", &SimpleGun::m_bullet);
  f("m_fire_shoot", &SimpleGun::m_fire_shoot);
  f("m_position_gun", &SimpleGun::m_position_gun);
  f("m_sound_shoot", &SimpleGun::m_sound_shoot);
  f("m_sparcles", &SimpleGun::m_sparcles);
  f("m_blink", &SimpleGun::m_blink);
  f("m_is_more_sounds", &SimpleGun::m_is_more_sounds);
  f("m_list_sound_shoot", &SimpleGun::m_list_sound_shoot);
  f("m_is_flip", &SimpleGun::m_is_flip);
  f("m_is_burst_mode", &SimpleGun::m_is_burst_mode);
  f("m_burst_count", &SimpleGun::m_burst_count, Within(1, kMaxBurst));
  f("m_burst_shooting_rate", &SimpleGun::m_burst_shooting_rate);
}

void SimpleGun::OnCreate() { m_spawn_blink.Reset(GunVolley::MakeBlink(m_blink.Get(), m_position_gun.Get())); }

void SimpleGun::OnStart() { m_shoot_cooldown = 0.0f; }

void SimpleGun::OnUpdate() {
  if (m_shoot_cooldown > 0.0f) m_shoot_cooldown -= Time::DeltaTime();
}

void SimpleGun::Shoot(const DamageBox& damage) {
  if (m_shoot_cooldown > 0.0f) return;
  // Counts from the trigger pull, not from the end of a burst, and is spent even if MakeShoot
  // finds no muzzle.
  m_shoot_cooldown = m_shooting_rate;
  if (!m_is_burst_mode) {
    MakeShoot(damage);
    return;
  }
  // Keeps two bursts from overlapping: with three shots 0.1 s apart, a new pull at 0.15 s drops
  // the third shot.
  StopAllRoutines();
  StartRoutine(Burst(damage));
}

// The packet is taken by value because the routine outlives the call to Shoot, whose reference may
// no longer be valid after a wait.
Routine SimpleGun::Burst(DamageBox damage) {
  for (int shot = 0; shot < m_burst_count; ++shot) {
    MakeShoot(damage);
    co_await Wait(m_burst_shooting_rate);
  }
}

void SimpleGun::FireFrom(Object& muzzle, float angle, const DamageBox& damage) {
  GunVolley::SpawnAttached(m_fire_shoot.Get(), muzzle);
  GunVolley::SpawnEffect(m_sparcles.Get(), muzzle, angle);
  GunVolley::Flash(m_spawn_blink.Get(), muzzle, angle);
  // Only the projectile gets the spread; sparks and light keep the plain angle.
  GunVolley::SpawnBullet(m_bullet.Get(), muzzle, angle + GunVolley::Spread(m_accuracy_of_fire), damage);
}

void SimpleGun::PlayShootSound() {
  GunVolley::PlayShotSound(m_sound_shoot, m_list_sound_shoot, m_is_more_sounds, m_index_sound);
}

void SimpleGun::MakeShoot(const DamageBox& damage) {
  Object* muzzle = m_position_gun.Get();
  if (!muzzle) return;
  FireFrom(*muzzle, GunVolley::FlipAngle(*muzzle, m_is_flip), damage);
  PlayShootSound();
  ShotFired();
}

}  // namespace zr
