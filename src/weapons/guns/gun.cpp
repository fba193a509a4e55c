/*
 * Turns a pull that MuzzleGun::Shoot has let through into one volley or a timed burst, and keeps
 * the muzzle fire on the barrel. Both modes meet in MakeShoot, which records each fire effect in
 * the list that OnLateUpdate moves and prunes.
 */
#include "weapons/guns/gun.hpp"

#include "foundations/damage_box.hpp"
#include "platform/data/fields.hpp"
#include "shared/effects/blink_point_light.hpp"
#include "weapons/guns/gun_volley.hpp"

namespace zr {

ZR_REGISTER_CLASS(Gun);

void Gun::Describe(Fields<Gun>& f) {
  f.Base<MuzzleGun>();
  f("m_is_more_sounds", &Gun::m_is_more_sounds);
  f("m_list_sound_shoot", &Gun::m_list_sound_shoot);
  f("m_is_burst_mode", &Gun::m_is_burst_mode);
  f("m_burst_count", &Gun::m_burst_count, Within(1, kMaxBurst));
  f("m_burst_shooting_rate", &Gun::m_burst_shooting_rate);
}

void Gun::Fire(const DamageBox& damage) {
  if (!m_is_burst_mode) {
    MakeShoot(damage);
    return;
  }
  // A new pull cancels what is left of the running burst.
  StopAllRoutines();
  // In burst mode an inactive gun fires nothing, as the routine is not started on it.
  if (GetObject()->ActiveInHierarchy()) StartRoutine(Burst(damage));
}

// The packet is taken by value because the routine outlives the call that started it. Three
// volleys at 0.1 s leave at about 0, 0.1 and 0.2 s; they call MakeShoot directly, so the cooldown
// does not hold them back.
Routine Gun::Burst(DamageBox damage) {
  for (int shot = 0; shot < m_burst_count; ++shot) {
    MakeShoot(damage);
    co_await Wait(m_burst_shooting_rate);
  }
}

void Gun::MakeShoot(const DamageBox& damage) {
  Object* muzzle = m_position_gun.Get();
  if (!muzzle) return;
  const float a = GunVolley::FlipAngle(*muzzle, m_is_flip);
  // Spawned without the flip angle, since OnLateUpdate sets the final pose of every recorded
  // effect.
  if (Object* fire = GunVolley::SpawnEffect(m_fire_shoot.Get(), *muzzle, 0.0f)) m_burst_object_list.emplace_back(fire);
  GunVolley::SpawnEffect(m_sparcles.Get(), *muzzle, a);
  GunVolley::Flash(m_spawn_blink.Get(), *muzzle, a);
  // Only the projectile gets the random spread; sparks and light stay in line with the barrel.
  GunVolley::SpawnBullet(m_bullet.Get(), *muzzle, a + GunVolley::Spread(m_accuracy_of_fire), damage);
  GunVolley::PlayShotSound(m_sound_shoot, m_list_sound_shoot, m_is_more_sounds, m_index_sound);
  ShotFired();
}

void Gun::OnLateUpdate() {
  // Finished effects are dropped before the move, so one that has switched itself off is no longer
  // pulled to this muzzle.
  std::erase_if(m_burst_object_list, [](const Ref<Object>& fire) { return !fire || !fire->ActiveInHierarchy(); });
  Object* muzzle = m_position_gun.Get();
  if (!muzzle || m_burst_object_list.empty()) return;
  const Transform& t = muzzle->GetTransform();
  const float turn = GetTransform().LossyScale().x < 0.0f ? GunVolley::FlipAngle(*muzzle, m_is_flip) : 0.0f;
  for (const Ref<Object>& fire : m_burst_object_list) {
    fire->GetTransform().SetPositionAndRotation(t.Position(), t.Rotation() + turn);
  }
}

}  // namespace zr
