/*
 * Wears a prop down by impact speed: OnStart fills the health, replacing any value set before it,
 * and hard collisions then reduce it.
 */
#include "foundations/damageable.hpp"

#include <algorithm>

#include "platform/data/fields.hpp"
#include "platform/physics/collision2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(Damageable);

void Damageable::OnStart() { m_current_health = m_max_health; }

void Damageable::OnCollisionEnter(const Collision2D& collision) {
  const float speed = collision.relative_velocity.Magnitude();
  if (speed <= m_damage_force_threshold) return;
  // The cast drops the fraction: with the default threshold 1 and scale 5, speed 3.5 costs 12, not
  // 12.5, and speed 1.1 costs nothing.
  const int loss = static_cast<int>((speed - m_damage_force_threshold) * m_damage_force_scale);
  m_current_health = std::max(0, m_current_health - loss);
}

void Damageable::Describe(Fields<Damageable>& f) {
  f("MaxHealth", &Damageable::m_max_health);
  f("DamageForceThreshold", &Damageable::m_damage_force_threshold);
  f("DamageForceScale", &Damageable::m_damage_force_scale);
  f("CurrentHealth", &Damageable::m_current_health);
}

}  // namespace zr
