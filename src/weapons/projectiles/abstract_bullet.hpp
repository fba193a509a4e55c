#pragma once

#include <optional>

#include "foundations/damage_box.hpp"
#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Collider2D;
class Object;
class TakeDamage;

// The base of everything guns, support units, enemies and bosses fire: a pooled
// object flying along its right direction with the shooter's damage packet. Each
// projectile keeps its own copy, taken when it was fired: the shooter may roll the
// next shot, die or be destroyed while it flies, and the hit still carries this
// shot's numbers and attacker.
class AbstractBullet : public Component {
  ZR_CLASS(AbstractBullet)
 public:
  // The packet this projectile carries, or none when the shooter set none.
  const DamageBox* Damage() const { return m_damage ? &*m_damage : nullptr; }
  void SetDamage(const DamageBox& damage) { m_damage = damage; }
  bool OnlyTriggers() const { return m_only_triggers; }

  // Returns the projectile to the pool, its lifetime reset; effects and animations may
  // call it.
  void destroy_bullet();

  // A fresh lifetime, and the first physics step still to come.
  void OnEnable() override;
  // A pooled projectile waits for its next shooter's packet.
  void OnDisable() override;

  static void Describe(Fields<AbstractBullet>& f);

 protected:
  // The lifetime runs down; once it is over after the first physics step, back to
  // the pool.
  void ReturnWhenLifetimeIsOver();

  // With m_only_triggers, a trigger overlap with a receiver whose own collider is solid
  // is not a hit at all.
  bool IgnoresTriggerOn(const Collider2D& other) const;
  // The damage receiver of what was touched, or none.
  static TakeDamage* ReceiverOf(const Object* object);
  // Hands the carried packet to `receiver`; without one nothing is dealt (logged once
  // per projectile life).
  void DeliverDamage(TakeDamage& receiver);
  // The area blast of a projectile that explodes here: the carried packet meant for
  // every side, so it hurts players and enemies alike whoever fired it (pushes only,
  // without a packet); `spared` is neither hurt nor pushed.
  void BlastAround(float force, float radius, const Object* spared) const;

  // Seconds a projectile flies before it returns to the pool.
  float m_time_left = 3.0f;
  float m_left_cooldown = 3.0f;
  // True from the enable until the first physics step.
  bool m_is_spawn = true;

 private:
  bool m_only_triggers = true;
  std::optional<DamageBox> m_damage;
  bool m_reported_no_packet = false;
};

}  // namespace zr
