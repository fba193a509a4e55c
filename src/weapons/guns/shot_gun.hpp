#pragma once

#include <string>

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/guns/abstract_gun.hpp"

namespace zr {

class BlinkPointLight;

// A gun firing a handful of pellets per volley, each with its own random spread.
class ShotGun : public AbstractGun {
  ZR_CLASS(ShotGun)
 public:
  static constexpr int kMaxPellets = 20;

  void Shoot(DamageBox* damage) override;
  bool IsCanShoot() const override { return m_shoot_cooldown <= 0.0f; }
  int CountBullet() const { return m_count_bullet; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  static void Describe(Fields<ShotGun>& f);

 private:
  void MakeShoot(DamageBox* damage);

  int m_count_bullet = 6;
  Ref<Object> m_bullet;
  Ref<Object> m_fire_shoot;
  Ref<Object> m_position_gun;
  std::string m_sound_shoot;
  Ref<Object> m_sparcles;
  Ref<Object> m_blink;
  Ref<BlinkPointLight> m_spawn_blink;
  float m_shoot_cooldown = 0.0f;
  bool m_is_flip = true;
};

}  // namespace zr
