#pragma once

#include <string>
#include <vector>

#include "foundations/damage_box.hpp"
#include "foundations/stat_value.hpp"
#include "platform/core/component.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class BonusThrow;
class MoneyThrow;
class TakeDamage;

// The stat block of every enemy: takes packets from the enemy's damage receiver,
// applies the armour of the packet's damage kind, publishes the damage dealt and the
// floating numbers, and at zero health runs the death once: blood, decals, coins and
// the extra drop, then hands the body to the behaviour (OnDestroyEnemy) or returns
// the enemy to the pool.
class EnemyStat : public Component {
  ZR_CLASS(EnemyStat)
 public:
  static constexpr Color kCritColor{1.0f, 0.93333334f, 0.05490196f, 1.0f};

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

  bool IsDead() const { return m_is_dead; }
  // What aimers and homing rockets aim at: the child "CentreShoot" or the enemy.
  Object* GetCentreShoot() const { return m_centre_shoot.Get(); }
  // Spawners override base and current health right after the enemy is enabled.
  StatValue& GetHealth() { return m_health; }
  const StatValue& GetHealth() const { return m_health; }
  // The health the template was authored with; every enable restores it, so an
  // override of one spawner never reaches the next user of the pooled copy.
  float AuthoredHealth() const { return m_authored_health; }

  static void Describe(Fields<EnemyStat>& f);

  // Which of a defender's three armours stands against a damage kind (enemies and
  // friendly characters share the rule).
  static const StatValue& ArmorFor(Constants::TypeDamage type, const StatValue& armor, const StatValue& plasma,
                                   const StatValue& acid);
  // One entry chosen at random, not restarted while it sounds (pitch 0.9-1).
  static void PlayAnyOf(const std::vector<std::string>& sounds);

 private:
  void Die(const DamageBox& damage);
  void SpawnDecal(const Object* decal, bool random_rotation) const;

  StatValue m_health{StatType::HEALTH};
  StatValue m_armor{StatType::ARMOR};
  StatValue m_armor_plasma{StatType::ARMOR_PLASMA};
  StatValue m_armor_acid{StatType::ARMOR_ACID};
  Ref<TakeDamage> m_take_damage;
  bool m_is_dead = false;
  // Voices and death sounds allowed; off when the player switched sound off. The
  // sound manager plays the lists below.
  bool m_is_sound = true;
  Ref<Object> m_centre_shoot;
  Ref<Object> m_blood;
  Ref<Object> m_decals_blood;
  Ref<Object> m_decals_body;
  bool m_is_disable_decals_body_rot = false;
  Ref<Object> m_drops_blood;
  Ref<MoneyThrow> m_money_throw;
  Ref<BonusThrow> m_bonus_throw;
  std::vector<std::string> m_list_sound_voices;
  float m_distance_voices = 15.0f;
  std::vector<std::string> m_list_sound_dead;

  float m_authored_health = 0.0f;

  Routine Voices();
};

}  // namespace zr
