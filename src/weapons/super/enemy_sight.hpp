#pragma once

#include "platform/core/vector2.hpp"

namespace zr {

class Object;

// The line-of-sight search of allies: the nearest "Enemy" within a radius that a ray
// against walls ("BulletCollider") and enemies reaches before any wall, and the clear
// line of fire between two points.
class EnemySight {
 public:
  // The enemy object first hit by the ray toward the nearest visible candidate in the
  // circle (rays as long as the radius), or none. `self` and its children never count.
  static Object* FindNearest(Vector2 origin, float radius, const Object* self);
  // The point to shoot at on an enemy: its "CentreShoot" child, else the object.
  static Object* AimPointOf(Object* enemy);
  // No solid "BulletCollider" collider between `from` and `to`.
  static bool IsLineOfFireClear(Vector2 from, Vector2 to);

 private:
  static Object* FirstEnemyOnRay(Vector2 origin, Vector2 direction, float length, const Object* self);
};

}  // namespace zr
