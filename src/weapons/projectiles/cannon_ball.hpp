#pragma once

#include <string>

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/projectiles/abstract_bullet.hpp"

namespace zr {

class Rigidbody2D;

// A projectile that blows up on any contact: the blast hurts players and enemies alike.
class CannonBall : public AbstractBullet {
  ZR_CLASS(CannonBall)
 public:
  void OnCreate() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnCollisionEnter(const Collision2D& collision) override;
  void OnTriggerEnter(Collider2D& other) override;

  static void Describe(Fields<CannonBall>& f);

 private:
  void Explode();

  float m_speed = 12.0f;
  Ref<Object> m_anim_explosion;
  std::string m_sound_explosion;
  bool m_is_camera_shake = false;
  Ref<Rigidbody2D> m_rb2d;
  bool m_is_reflection = false;
  float m_explosion_force = 1200.0f;
  float m_explosion_radius = 3.0f;
};

}  // namespace zr
