#pragma once

#include "foundations/damage_box.hpp"
#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class SpriteRenderer;
class TakeDamage;

// A target for the test arena: it never dies, counts the hits meant for enemies and
// the damage they carry, flashes its sprite on each hit and announces the damage
// like an enemy would ("TxR" over its head, "Dmg" for the super-weapon meters).
class TrainingDummy : public Component {
  ZR_CLASS(TrainingDummy)
 public:
  static constexpr float kFlashSeconds = 0.1f;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnDamage(const DamageBox& damage);
  int Hits() const { return m_hits; }
  float DamageTaken() const { return m_damage_taken; }

  static void Describe(Fields<TrainingDummy>& f);

 private:
  Routine Flash();

  int m_hits = 0;
  float m_damage_taken = 0.0f;
  Color m_flash_color{1.0f, 0.35f, 0.35f, 1.0f};
  Ref<TakeDamage> m_take_damage;
  Ref<SpriteRenderer> m_sprite;
  Color m_rest_color{};
  RoutineHandle m_flash;
};

}  // namespace zr
