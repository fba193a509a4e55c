#pragma once

#include <optional>
#include <string>

#include "foundations/damage_box.hpp"
#include "platform/core/color.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"
#include "shared/combat/gun_fire_rate.hpp"

namespace zr {

class Animator;
class SpriteRenderer;

// The gun on a weapon model held by players, shooting enemies and allied soldiers: it
// turns a request to fire with a damage packet into projectiles and muzzle effects,
// and enforces the rate of fire. Every projectile takes its own copy of the packet.
class AbstractGun : public GunFireRate {
  ZR_CLASS(AbstractGun)
 public:
  static constexpr const char* kLeftArm = "ЛеваяРука";
  static constexpr const char* kRightArm = "ПраваяРука";

  // Fires if the cooldown has run out; otherwise does nothing.
  virtual void Shoot(const DamageBox& damage) = 0;
  virtual bool IsCanShoot() const = 0;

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
