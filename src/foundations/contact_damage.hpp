#pragma once

#include "foundations/damage_box.hpp"
#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A harmful object (spikes, saw blades): everything with a damage receiver that
// touches it or enters its trigger gets its packet, objects tagged "Enemy" twenty
// times as much; optionally the hit also knocks the other body away.
class ContactDamage : public Component {
  ZR_CLASS(ContactDamage)
 public:
  static constexpr float kEnemyMultiplier = 20.0f;

  // Derives the enemy packet once per lifetime, so a pooled copy keeps it.
  void OnStart() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnCollisionEnter(const Collision2D& collision) override;

  DamageBox& DamageBoxValue() { return m_damage_box; }
  const DamageBox& DamageBoxForEnemy() const { return m_damage_box_for_enemy; }

  static void Describe(Fields<ContactDamage>& f);

 private:
  void Hit(Object* other);

  DamageBox m_damage_box;
  DamageBox m_damage_box_for_enemy;
  bool m_is_knocked = false;
  float m_force_knocked = 20.0f;
};

}  // namespace zr
