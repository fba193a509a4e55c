#pragma once

#include <string>

#include "foundations/constants.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/projectiles/abstract_bullet.hpp"

namespace zr {

class Rigidbody2D;

// A homing rocket: it accelerates along its right direction, searches the nearest
// target of its side until one is in plain view, keeps that target for the rest of
// its flight and turns toward it; on contact it hits directly and explodes. A rocket
// whose lifetime runs out returns to the pool without exploding.
class Rocket : public AbstractBullet {
  ZR_CLASS(Rocket)
 public:
  enum class State : int { FIND_TARGET = 0, ATTACK_TARGET = 1 };
  // Candidates this far away or more are never chosen.
  static constexpr float kFarAway = 1000.0f;

  State GetState() const { return m_state; }
  Object* Target() const { return m_target_transform.Get(); }

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnCollisionEnter(const Collision2D& collision) override;
  void OnTriggerEnter(Collider2D& other) override;

  static void Describe(Fields<Rocket>& f);

 private:
  Routine FindTarget();
  // The nearest candidate of the homing side, or none.
  Object* NearestCandidate() const;
  bool IsInView(const Object& target) const;
  void Hit(Object& other);

  Constants::ObjectDamage m_object_target = Constants::ObjectDamage::ENEMY;
  float m_speed = 12.0f;
  Ref<Object> m_anim_explosion;
  std::string m_sound_explosion;
  // Kept for the data: a rocket always shakes the camera.
  bool m_is_camera_shake = false;
  float m_curr_speed = 0.0f;
  Ref<Rigidbody2D> m_rb2d;
  float m_explosion_force = 1200.0f;
  float m_explosion_radius = 3.0f;
  float m_radius_find_target = 5.0f;
  State m_state = State::FIND_TARGET;
  float m_time_find_target = 0.1f;
  Ref<Object> m_target_transform;
  float m_rotate_rocket = 0.2f;
  Ref<Object> m_target_object;
};

}  // namespace zr
