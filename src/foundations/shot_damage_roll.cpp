/*
 * Turns a shooter's stats into the figures of one shot. Roll draws the damage and the critical
 * flag, and RollInto stores both in a packet together with the armour piercing.
 */
#include "foundations/shot_damage_roll.hpp"

#include "platform/core/random.hpp"

namespace zr {

ShotDamageRoll::Result ShotDamageRoll::Roll(Constants::TypeDamage type_damage, float critical,
                                            const StatLookup& shooter_stat) {
  Result result;
  const StatType stat_type = Constants::ConvertTypeDamageToStatType(type_damage);
  const StatValue* stat = stat_type == StatType::NONE ? nullptr : shooter_stat(stat_type);
  if (stat) {
    const float full = stat->Value();
    // Takes off up to 30 % of the stat: a stat of 50 deals between 35 and 50.
    result.damage = full - Random::Range(0.0f, 0.3f * full);
  }
  const int roll = Random::Range(0, 100);
  result.critical = critical >= static_cast<float>(roll);
  // The bonus comes on top of the damage, so 40 becomes 120 to 160.
  if (result.critical) result.damage += result.damage * Random::Range(2.0f, 3.0f);
  return result;
}

void ShotDamageRoll::RollInto(DamageBox& packet, Constants::TypeDamage type_damage, float critical,
                              const StatLookup& shooter_stat) {
  const Result result = Roll(type_damage, critical, shooter_stat);
  packet.SetDamage(result.damage);
  packet.SetIsCriticalDamage(result.critical);
  const StatValue* pierce = shooter_stat(StatType::PIERCE_ARMOR);
  // A missing stat writes 0, so no piercing from an earlier shot stays in the packet.
  packet.SetPierceArmor(pierce ? pierce->Value() : 0.0f);
}

}  // namespace zr
