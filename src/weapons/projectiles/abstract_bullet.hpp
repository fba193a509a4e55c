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

  // Returns the projectile to the pool; effects and animations may call it.
  virtual void destroy_bullet() = 0;

  static void Describe(Fields<AbstractBullet>& f);

 protected:
  // With m_only_triggers, a trigger overlap with a receiver whose own collider is solid
  // is not a hit at all.
  bool IgnoresTriggerOn(const Collider2D& other) const;
  // The damage receiver of what was touched, or none.
  static TakeDamage* ReceiverOf(const Object* object);
  // Hands the carried packet to `receiver`; without one nothing is dealt (logged once
  // per projectile life).
  void DeliverDamage(TakeDamage& receiver);
  // Forgets the packet: a pooled projectile waits for its next shooter's.
  void ClearDamage();
  // The area blast of a projectile that explodes here: the carried packet meant for
  // every side, so it hurts players and enemies alike whoever fired it (pushes only,
  // without a packet); `spared` is neither hurt nor pushed.
  void BlastAround(float force, float radius, const Object* spared) const;

 private:
  bool m_only_triggers = true;
  std::optional<DamageBox> m_damage;
  bool m_reported_no_packet = false;
};

}  // namespace zr
