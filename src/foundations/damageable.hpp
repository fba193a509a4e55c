#pragma once

#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A prop that wears out when it is hit hard: each collision faster than the threshold
// costs the whole part of (relative speed - threshold) × scale, down to 0. Works on
// 2D contacts; no shipped object uses it.
class Damageable : public Component {
  ZR_CLASS(Damageable)
 public:
  void OnStart() override;
  void OnCollisionEnter(const Collision2D& collision) override;

  int MaxHealth() const { return m_max_health; }
  int CurrentHealth() const { return m_current_health; }
  void SetCurrentHealth(int health) { m_current_health = health; }

  static void Describe(Fields<Damageable>& f);

 private:
  int m_max_health = 0;
  float m_damage_force_threshold = 1.0f;
  float m_damage_force_scale = 5.0f;
  int m_current_health = 0;
};

}  // namespace zr
