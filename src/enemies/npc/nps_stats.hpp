#pragma once

#include "platform/core/multicast_event.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"
#include "shared/combat/fighter_stats.hpp"

namespace zr {

// The stat block of a friendly character: enemies' bites, shots and blasts hurt it,
// the players' own shots pass through. It shows the damage numbers but charges no
// super weapon, and at zero health dies once: blood, decals, a death sound, then it
// hands the body to whoever subscribed to OnDestroyNPS or returns to the pool.
// Friendly characters drop no money.
class NPS_Stats : public FighterStats {
  ZR_CLASS(NPS_Stats)
 public:
  // Raised at death instead of returning the character to the pool.
  MulticastEvent<> OnDestroyNPS;
  // Raised on every accepted hit that leaves it alive, with the packet's source point
  // (the attacker's position, or the character's own without a source).
  MulticastEvent<Vector3> OnDamage;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SlotOnDamage(const DamageBox& damage);

  static void Describe(Fields<NPS_Stats>& f);
};

}  // namespace zr
