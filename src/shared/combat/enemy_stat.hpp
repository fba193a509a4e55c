#pragma once

#include <string>
#include <vector>

#include "platform/core/multicast_event.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"
#include "shared/combat/fighter_stats.hpp"

namespace zr {

class BonusThrow;
class MoneyThrow;

// The stat block of every enemy: takes packets from the enemy's damage receiver,
// applies the armour of the packet's damage kind, publishes the damage dealt and the
// floating numbers, and at zero health runs the death once: blood, decals, coins and
// the extra drop, then hands the body to the behaviour (OnDestroyEnemy) or returns
// the enemy to the pool.
class EnemyStat : public FighterStats {
  ZR_CLASS(EnemyStat)
 public:
  // Raised at death instead of returning the enemy to the pool; a behaviour that
  // subscribes decides what becomes of the body.
  MulticastEvent<> OnDestroyEnemy;
  // Raised on every accepted hit that leaves the enemy alive, with the attacker
  // (none when the packet carries no source).
  MulticastEvent<Object*> OnDamage;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // The subscriber of the damage receiver: every packet reaches the enemy here.
  void SlotOnDamage(const DamageBox& damage);

  static void Describe(Fields<EnemyStat>& f);

 private:
  void Die(const DamageBox& damage);

  bool m_is_disable_decals_body_rot = false;
  Ref<Object> m_drops_blood;
  Ref<MoneyThrow> m_money_throw;
  Ref<BonusThrow> m_bonus_throw;
  std::vector<std::string> m_list_sound_voices;
  float m_distance_voices = 15.0f;

  Routine Voices();
};

}  // namespace zr
