#pragma once

#include "foundations/damage_box.hpp"
#include "platform/core/component.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The damage receiver of every damageable object. It computes nothing: it hands each
// packet to the stat blocks that subscribed, which apply armour and lose health.
class TakeDamage : public Component {
  ZR_CLASS(TakeDamage)
 public:
  // Stat blocks subscribe when enabled and unsubscribe when disabled.
  MulticastEvent<const DamageBox&> DelegateOnDamage;

  // Every subscriber, in subscription order, gets the same packet. Attackers hand
  // their own copy; nobody keeps the reference past the call.
  void Damage(const DamageBox& damage);
  // Which blood effect a projectile shows on this object: 0 none, n the n-th entry.
  int NuberBlood() const { return m_number_blod; }

  static void Describe(Fields<TakeDamage>& f);

 private:
  int m_number_blod = 0;
};

}  // namespace zr
