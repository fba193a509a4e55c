#pragma once

#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/guns/abstract_gun.hpp"

namespace zr {

class BlinkPointLight;

// A gun firing one projectile per volley, or a burst of volleys per trigger pull. Its
// muzzle fire is not attached to the muzzle: it is kept on the muzzle after every
// frame until the effect switches itself off.
class Gun : public AbstractGun {
  ZR_CLASS(Gun)
 public:
  void Shoot(DamageBox* damage) override;
  bool IsCanShoot() const override { return m_shoot_cooldown <= 0.0f; }

  // Muzzle fire effects still alive.
  const std::vector<Ref<Object>>& BurstObjects() const { return m_burst_object_list; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  static void Describe(Fields<Gun>& f);

 private:
  void MakeShoot(DamageBox* damage);
  Routine Burst(DamageBox* damage);

  Ref<Object> m_bullet;
  Ref<Object> m_fire_shoot;
  Ref<Object> m_position_gun;
  std::string m_sound_shoot;
  Ref<Object> m_sparcles;
  Ref<Object> m_blink;
  Ref<BlinkPointLight> m_spawn_blink;
  bool m_is_more_sounds = false;
  std::vector<std::string> m_list_sound_shoot;
  float m_shoot_cooldown = 0.0f;
  bool m_is_flip = true;
  bool m_is_burst_mode = false;
  int m_burst_count = 3;
  float m_burst_shooting_rate = 0.1f;
  std::vector<Ref<Object>> m_burst_object_list;
};

}  // namespace zr
