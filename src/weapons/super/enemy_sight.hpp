#pragma once

#include <functional>

#include "platform/core/routine.hpp"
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
  // The pace of an ally's search: the first look after `first_delay` seconds, then
  // every frame while it has no target and every `interval` seconds and a frame while
  // it has one. `look` searches and answers whether a target was held or is found.
  static Routine Search(float first_delay, float interval, std::function<bool()> look);

 private:
  static Object* FirstEnemyOnRay(Vector2 origin, Vector2 direction, float length, const Object* self);
};

}  // namespace zr
