#pragma once

#include <optional>
#include <string>

#include "foundations/damage_box.hpp"
#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Animator;
class SpriteRenderer;

// The gun on a weapon model held by players, shooting enemies and allied soldiers: it
// turns a request to fire with a damage packet into projectiles and muzzle effects,
// and enforces the rate of fire. Every projectile takes its own copy of the packet.
class AbstractGun : public Component {
  ZR_CLASS(AbstractGun)
 public:
  static constexpr const char* kLeftArm = "ЛеваяРука";
  static constexpr const char* kRightArm = "ПраваяРука";
  static constexpr float kMinShootingRate = 0.09f;

  // Raised after every volley.
  MulticastEvent<> OnShotFired;

  float ShootingRate() const { return m_shooting_rate; }
  // Never below 0.09 s.
  void SetShootingRate(float seconds);
  float AccuracyOfFire() const { return m_accuracy_of_fire; }
  // A negative spread is stored as 0.
  void SetAccuracyOfFire(float degrees);
  float GetShootingRate() const { return m_shooting_rate; }

  // Fires if the cooldown has run out; otherwise does nothing.
  virtual void Shoot(const DamageBox& damage) = 0;
  virtual bool IsCanShoot() const = 0;
  virtual void ShotFired();

  void SetColorArm(Color color);
  // Melee: remembers the packet and plays "Kick"; nothing in play starts it.
  void Kick(const DamageBox& damage);
  // Animation event of "Kick": delivers the packet to every enemy in the hit box, with
  // the hit sound for each.
  void OnAttack();
  // Animation event: the swing sound.
  void OnSoundSwing();

  void OnCreate() override;

  static void Describe(Fields<AbstractGun>& f);

 protected:
  float m_shooting_rate = 0.8f;
  float m_accuracy_of_fire = 2.0f;

 private:
  Ref<SpriteRenderer> m_left_arm;
  Ref<SpriteRenderer> m_right_arm;
  std::string m_sound_swing;
  std::string m_sound_kick;
  Ref<Animator> m_animator;
  // A copy of the packet of the running swing; none before the first.
  std::optional<DamageBox> m_damage_box;
  Vector3 m_size_kick_attak{1.5f, 1.0f, 0.0f};
};

}  // namespace zr
