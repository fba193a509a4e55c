#pragma once

#include "platform/core/vector3.hpp"

namespace zr {

class DamageBox;
class Object;

// Area explosions: damage and push for every damageable collider in a circle.
class CommonFunctions {
 public:
  // Within 2.5 units of the centre the damage is whole, beyond it falls off linearly
  // to 0 at the radius.
  static constexpr float kFullDamageDistance = 2.5f;
  // Receivers tagged "Enemy" take this many times the damage when asked for.
  static constexpr float kEnemyMultiplier = 10.0f;

  // Every collider overlapping the circle (all layers) whose object has a TakeDamage
  // is pushed (a continuous force of `explosion_force` away from the centre, not
  // falling off) and handed the packet with its damage scaled by distance, and by 10
  // against "Enemy" when `is_coeff`. Each overlapping collider counts on its own and
  // gets a scaled copy: the caller's packet is left as it was. An absent packet still
  // pushes but deals nothing (logged once).
  static void ExplosionDamageAndForceALL(float explosion_force, Vector3 explosion_position, float explosion_radius,
                                         const DamageBox* damage, bool is_coeff);
  // The same, with `no_damage` (may be none) neither damaged nor pushed.
  static void ExplosionDamageAndForceALLV2(float explosion_force, Vector3 explosion_position, float explosion_radius,
                                           const DamageBox* damage, bool is_coeff, const Object* no_damage);

  // The distance factor of the damage: 1 near the centre, 0 at and beyond the radius.
  static float DamageFactor(float distance, float explosion_radius);
};

}  // namespace zr
