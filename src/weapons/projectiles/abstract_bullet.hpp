#pragma once

#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Collider2D;
class DamageBox;
class Object;
class TakeDamage;

// The base of everything guns, support units, enemies and bosses fire: a pooled
// object flying along its right direction with the shooter's damage packet. The
// packet is shared by reference (a volley's projectiles carry one packet).
class AbstractBullet : public Component {
  ZR_CLASS(AbstractBullet)
 public:
  DamageBox* Damage() const { return m_damage; }
  void SetDamage(DamageBox* damage) { m_damage = damage; }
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

 private:
  bool m_only_triggers = true;
  DamageBox* m_damage = nullptr;
};

}  // namespace zr
