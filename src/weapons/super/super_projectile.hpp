#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Rigidbody2D;

// What the thrown super weapons share (grenade, fire bottle, saw blade): a pooled body
// launched along its right direction, a spinning child "Sprite", and a life of
// `m_time_explosion` seconds that ends (`Expire`) only after the first physics step.
class SuperProjectile : public Component {
  ZR_CLASS(SuperProjectile)
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

  float LeftCooldown() const { return m_left_cooldown; }

  static void Describe(Fields<SuperProjectile>& f);

 protected:
  // The end of the flight when the time is up.
  virtual void Expire() = 0;
  // True while the velocity is to be set again at this physics step (the first step
  // always sets it).
  virtual bool KeepsSteering() const = 0;
  // Degrees per second the sprite turns.
  virtual float SpinSpeed() const = 0;
  // The end sound (pitch 0.8-1) and the camera shake every breaking projectile makes.
  void SoundAndShake() const;
  // Back to the pool, once.
  void ReturnToPool();

  float m_speed = 12.0f;
  float m_time_explosion = 1.0f;
  float m_explosion_force = 1200.0f;
  float m_explosion_radius = 5.0f;
  std::string m_sound_expl = "expl";
  Ref<Rigidbody2D> m_rb2d;
  float m_left_cooldown = 1.0f;
  bool m_is_spawn = true;
  Ref<Object> m_sprite;
};

}  // namespace zr
