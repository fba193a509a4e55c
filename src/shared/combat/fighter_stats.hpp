#pragma once

#include <string>
#include <vector>

#include "foundations/damage_box.hpp"
#include "foundations/stat_value.hpp"
#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class TakeDamage;

// What the stat blocks of enemies and of friendly characters share: health and three
// armours restored whole on every enable, the damage a packet deals through them, the
// floating numbers of a hit, and the death that runs once (sound, blood, decals, then
// the body handed on or returned to the pool).
class FighterStats : public Component {
  ZR_CLASS(FighterStats)
 public:
  static constexpr Color kCritColor{1.0f, 0.93333334f, 0.05490196f, 1.0f};

  bool IsDead() const { return m_is_dead; }
  // What aimers and homing rockets aim at: the child "CentreShoot" or the fighter.
  Object* GetCentreShoot() const { return m_centre_shoot.Get(); }
  // Spawners override base and current health right after an enemy is enabled.
  StatValue& GetHealth() { return m_health; }
  const StatValue& GetHealth() const { return m_health; }
  // The health the template was authored with; every enable restores it, so an
  // override of one spawner never reaches the next user of the pooled copy.
  float AuthoredHealth() const { return m_authored_health; }

  static void Describe(Fields<FighterStats>& f);

  // Which of a defender's three armours stands against a damage kind.
  static const StatValue& ArmorFor(Constants::TypeDamage type, const StatValue& armor, const StatValue& plasma,
                                   const StatValue& acid);
  // One entry chosen at random, not restarted while it sounds (pitch 0.9-1).
  static void PlayAnyOf(const std::vector<std::string>& sounds);

 protected:
  // At creation: the damage receiver, the aim point, the sound switch and the health
  // to restore.
  void SetUpStats();
  // At every enable: alive, at the authored health.
  void Revive();
  // What `damage` deals through the armour of its kind.
  float DealtBy(const DamageBox& damage) const;
  // A landed hit: the floating number (and "CRIT"), the health lowered, "EHP", and the
  // blood of a melee hit.
  void TakeHit(const DamageBox& damage, float dealt);
  // The start of the death: dead, routines stopped, "KILL", the death sound and, but
  // for a melee hit (which bled already), the blood.
  void BeginDeath(const DamageBox& damage);
  void SpawnDecal(const Object* decal, bool random_rotation) const;
  // The end of the death: out of its container, then to `on_destroy`'s subscribers or,
  // without any, back to the pool.
  void EndDeath(MulticastEvent<>& on_destroy);

  StatValue m_health{StatType::HEALTH};
  StatValue m_armor{StatType::ARMOR};
  StatValue m_armor_plasma{StatType::ARMOR_PLASMA};
  StatValue m_armor_acid{StatType::ARMOR_ACID};
  Ref<TakeDamage> m_take_damage;
  bool m_is_dead = false;
  // Voices and death sounds allowed; off when the player switched sound off.
  bool m_is_sound = true;
  Ref<Object> m_centre_shoot;
  Ref<Object> m_blood;
  Ref<Object> m_decals_blood;
  Ref<Object> m_decals_body;
  std::vector<std::string> m_list_sound_dead;

 private:
  float m_authored_health = 0.0f;
};

}  // namespace zr
