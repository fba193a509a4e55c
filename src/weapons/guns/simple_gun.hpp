#pragma once

#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"
#include "shared/combat/gun_fire_rate.hpp"

namespace zr {

class BlinkPointLight;
class DamageBox;

// The stand-alone gun of drones and turrets: single shots or bursts, with its muzzle
// fire attached to the muzzle. Rate and spread are set per object.
class SimpleGun : public GunFireRate {
  ZR_CLASS(SimpleGun)
 public:
  // The most volleys one burst may fire.
  static constexpr int kMaxBurst = 20;

  void Shoot(const DamageBox& damage);
  bool IsCanShoot() const { return m_shoot_cooldown <= 0.0f; }

  void OnCreate() override;
  void OnStart() override;
  // A gun enabled again starts its sound list from the first entry.
  void OnEnable() override { m_index_sound = 0; }
  void OnUpdate() override;

  static void Describe(Fields<SimpleGun>& f);

 protected:
  // One volley: muzzle fire, sparks, light and one projectile at the muzzle.
  virtual void MakeShoot(const DamageBox& damage);
  // Steps 2-5 of a volley at one muzzle, turned by `angle` plus the spread.
  void FireFrom(Object& muzzle, float angle, const DamageBox& damage);
  void PlayShootSound();

  Ref<Object> m_position_gun;
  Ref<BlinkPointLight> m_spawn_blink;
  bool m_is_flip = true;

 private:
  Routine Burst(DamageBox damage);

  Ref<Object> m_bullet;
  Ref<Object> m_fire_shoot;
  std::string m_sound_shoot;
  Ref<Object> m_sparcles;
  Ref<Object> m_blink;
  bool m_is_more_sounds = false;
  std::vector<std::string> m_list_sound_shoot;
  int m_index_sound = 0;
  float m_shoot_cooldown = 0.0f;
  bool m_is_burst_mode = false;
  int m_burst_count = 3;
  float m_burst_shooting_rate = 0.1f;
};

}  // namespace zr
