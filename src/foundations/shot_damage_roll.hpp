#pragma once

#include <functional>

#include "foundations/constants.hpp"
#include "foundations/damage_box.hpp"
#include "foundations/stat_type.hpp"
#include "foundations/stat_value.hpp"

namespace zr {

// The damage and critical-hit roll of one shot of a player's weapon: 70 % to 100 %
// of the player's damage stat for the weapon's damage kind, and a critical hit
// (three to four times as much) when the weapon's critical percentage is at least a
// roll of 0-99, so even a critical value of 0 crits once in a hundred shots.
class ShotDamageRoll {
 public:
  // The shooter's stat of a type; none when it has no such stat.
  using StatLookup = std::function<const StatValue*(StatType)>;

  struct Result {
    float damage = 0.0f;
    bool critical = false;
  };

  // A damage kind without a damage stat (NONE, or a missing stat) deals 0 but still
  // rolls the critical hit.
  static Result Roll(Constants::TypeDamage type_damage, float critical, const StatLookup& shooter_stat);
  // Rolls and writes damage, critical flag and the shooter's armour piercing into the
  // weapon's packet, ready to hand to the gun.
  static void RollInto(DamageBox& packet, Constants::TypeDamage type_damage, float critical,
                       const StatLookup& shooter_stat);
};

}  // namespace zr
