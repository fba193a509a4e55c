#pragma once

#include <optional>
#include <string>

#include "foundations/damage_box.hpp"
#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Animator;
class SpriteRenderer;

// The bare-hand attack on a body's "Sprites/Arm": its two arm sprites take the body's
// colour, and the "Kick" animation hits every enemy in a box ahead of the arm.
class ArmKick : public Component {
  ZR_CLASS(ArmKick)
 public:
  static constexpr const char* kLeftArm = "ЛеваяРука";
  static constexpr const char* kRightArm = "ПраваяРука";
  // The hit box centre: this far ahead of the arm (by its facing) and this far up.
  static constexpr float kReachAhead = 1.0f;
  static constexpr float kReachUp = 1.2f;

  void SetColorArm(Color color);
  // Remembers the packet and plays "Kick"; its animation calls OnAttack at the hit.
  void Kick(const DamageBox& damage);
  // Animation event of "Kick": delivers the packet to every enemy in the hit box, with
  // the hit sound for each.
  void OnAttack();
  // Animation event: the swing sound.
  void OnSoundSwing();

  void OnCreate() override;

  static void Describe(Fields<ArmKick>& f);

 private:
  void PlayOneShot(const std::string& sound);

  // A copy of the packet of the running swing; none before the first.
  std::optional<DamageBox> m_damage_box;
  std::string m_sound_swing;
  std::string m_sound_kick;
  Vector3 m_size_kick_attak{1.5f, 1.0f, 0.0f};
  Ref<SpriteRenderer> m_left_arm;
  Ref<SpriteRenderer> m_right_arm;
  Ref<Animator> m_animator;
};

}  // namespace zr
