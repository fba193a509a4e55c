#pragma once

#include <string>

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/guns/abstract_gun.hpp"

namespace zr {

class BlinkPointLight;

// A gun firing a fan of three projectiles 15 degrees apart, with no random spread.
class GunValkyrie : public AbstractGun {
  ZR_CLASS(GunValkyrie)
 public:
  static constexpr float kFanAngle = 15.0f;

  void Shoot(DamageBox* damage) override;
  bool IsCanShoot() const override { return m_shoot_cooldown <= 0.0f; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  static void Describe(Fields<GunValkyrie>& f);

 private:
  void MakeShoot(DamageBox* damage);

  // Kept for the data; the fan is always three.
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
