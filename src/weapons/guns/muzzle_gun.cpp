/*
 * Enforces the pause between shots and leaves the content of a shot to the subclass through Fire.
 * Shoot starts the cooldown and OnUpdate runs it down.
 */
#include "weapons/guns/muzzle_gun.hpp"

#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "shared/effects/blink_point_light.hpp"
#include "weapons/guns/gun_volley.hpp"

namespace zr {

void MuzzleGun::Describe(Fields<MuzzleGun>& f) {
  f.Base<AbstractGun>();
  f("m_bullet", &MuzzleGun::m_bullet);
  f("m_fire_shoot", &MuzzleGun::m_fire_shoot);
  f("m_position_gun", &MuzzleGun::m_position_gun);
  f("m_sound_shoot", &MuzzleGun::m_sound_shoot);
  f("m_sparcles", &MuzzleGun::m_sparcles);
  f("m_blink", &MuzzleGun::m_blink);
  f("m_is_flip", &MuzzleGun::m_is_flip);
}

void MuzzleGun::OnCreate() {
  AbstractGun::OnCreate();
  // The light is spawned once and reused by each flash, so the muzzle must be known by now or the
  // gun stays without one.
  m_spawn_blink.Reset(GunVolley::MakeBlink(m_blink.Get(), m_position_gun.Get()));
}

void MuzzleGun::OnStart() { m_shoot_cooldown = 0.0f; }

void MuzzleGun::OnUpdate() {
  if (m_shoot_cooldown > 0.0f) m_shoot_cooldown -= Time::DeltaTime();
}

void MuzzleGun::Shoot(const DamageBox& damage) {
  if (m_shoot_cooldown > 0.0f) return;
  // Set afresh, so any overshoot below zero is lost: a rate of 0.1 s with frames of 0.04 s allows
  // a shot every third frame, 0.12 s apart.
  m_shoot_cooldown = m_shooting_rate;
  Fire(damage);
}

void MuzzleGun::SpawnMuzzleEffects(Object& muzzle, float angle) {
  GunVolley::SpawnAttached(m_fire_shoot.Get(), muzzle);
  GunVolley::SpawnEffect(m_sparcles.Get(), muzzle, angle);
  GunVolley::Flash(m_spawn_blink.Get(), muzzle, angle);
}

void MuzzleGun::PlayShootSound() {
  // PlayShotSound touches the index only when playing from a list, so a throwaway one is enough
  // here.
  int unused_index = 0;
  GunVolley::PlayShotSound(m_sound_shoot, {}, false, unused_index);
}

}  // namespace zr
