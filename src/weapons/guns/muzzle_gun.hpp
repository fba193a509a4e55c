#pragma once

#include <string>

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "shared/combat/abstract_gun.hpp"

namespace zr {

class BlinkPointLight;

// What every player gun model shares: the muzzle with its projectile, muzzle fire,
// sparks and light, and the cooldown between volleys. The kinds differ only in what
// one volley fires (`Fire`).
class MuzzleGun : public AbstractGun {
 public:
  // Fires if the cooldown has run out; otherwise does nothing.
  void Shoot(const DamageBox& damage) final;
  bool IsCanShoot() const final { return m_shoot_cooldown <= 0.0f; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  static void Describe(Fields<MuzzleGun>& f);

 protected:
  // One trigger pull whose cooldown has run out.
  virtual void Fire(const DamageBox& damage) = 0;
  // The muzzle fire (attached to the muzzle), sparks and light of a volley.
  void SpawnMuzzleEffects(Object& muzzle, float angle);
  // The volley's one-shot sound, pitch 0.5-1.
  void PlayShootSound();

  Ref<Object> m_bullet;
  Ref<Object> m_fire_shoot;
  Ref<Object> m_position_gun;
  std::string m_sound_shoot;
  Ref<Object> m_sparcles;
  Ref<Object> m_blink;
  Ref<BlinkPointLight> m_spawn_blink;
  bool m_is_flip = true;

 private:
  float m_shoot_cooldown = 0.0f;
};

}  // namespace zr
