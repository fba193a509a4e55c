/*
 * Answers what an ally can see and shoot, and paces how often it looks. FindNearest collects
 * enemies in a circle and casts a ray at each one's aim point through FirstEnemyOnRay, so walls
 * hide them. IsLineOfFireClear is a separate test between two points, and Search repeats a
 * caller's look as a routine.
 */
#include "weapons/super/enemy_sight.hpp"

#include "foundations/get_layer_mask.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics2d.hpp"

namespace zr {
namespace {

Vector2 Flat(const Object& o) {
  const Vector3 p = o.GetTransform().Position();
  return {p.x, p.y};
}

// Covers the ally's child objects too, so that its own colliders neither block its view nor become
// its target.
bool IsSelf(const Object* hit, const Object* self) { return self && (hit == self || hit->IsDescendantOf(self)); }

}  // namespace

Object* EnemySight::AimPointOf(Object* enemy) {
  if (!enemy) return nullptr;
  if (Object* centre = enemy->Find("CentreShoot")) return centre;
  return enemy;
}

Object* EnemySight::FindNearest(Vector2 origin, float radius, const Object* self) {
  const int enemy_mask = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetEnemy());
  Object* chosen = nullptr;
  float chosen_distance = 0.0f;
  for (Collider2D* collider : Physics2D::OverlapCircleAll(origin, radius, enemy_mask)) {
    Object* candidate = collider->GetObject();
    if (!candidate || IsSelf(candidate, self)) continue;
    const Vector2 direction = Flat(*AimPointOf(candidate)) - origin;
    // A candidate exactly at the origin gives no direction to look in.
    if (direction.SqrMagnitude() == 0.0f) continue;
    Object* seen = FirstEnemyOnRay(origin, direction.Normalized(), radius, self);
    if (!seen) continue;
    // Measured to the enemy the ray met first, which may stand in front of the candidate and is
    // then the one chosen.
    const float distance = Vector2::Distance(Flat(*seen), origin);
    if (!chosen || distance < chosen_distance) {
      chosen = seen;
      chosen_distance = distance;
    }
  }
  return chosen;
}

Object* EnemySight::FirstEnemyOnRay(Vector2 origin, Vector2 direction, float length, const Object* self) {
  GetLayerMask* layers = GetLayerMask::Instance();
  const int mask = GetLayerMask::MaskOf(layers->GetBulletCollider()) | GetLayerMask::MaskOf(layers->GetEnemy());
  Object* enemy = nullptr;
  float enemy_distance = 0.0f;
  bool wall_seen = false;
  float wall_distance = 0.0f;
  // The nearest enemy and the nearest obstacle are tracked separately, so the result does not
  // depend on the order of the hits. Whatever lacks the "Enemy" tag counts as an obstacle,
  // triggers included.
  for (const RaycastHit2D& hit : Physics2D::RaycastAll(origin, direction, length, mask)) {
    if (!hit.object || IsSelf(hit.object, self)) continue;
    if (hit.object->CompareTag("Enemy")) {
      if (!enemy || hit.distance < enemy_distance) {
        enemy = hit.object;
        enemy_distance = hit.distance;
      }
    } else if (!wall_seen || hit.distance < wall_distance) {
      wall_seen = true;
      wall_distance = hit.distance;
    }
  }
  // An enemy at 3 with a wall at 5 is seen; with both at 4 it is not, because the comparison is
  // strict.
  return enemy && (!wall_seen || enemy_distance < wall_distance) ? enemy : nullptr;
}

bool EnemySight::IsLineOfFireClear(Vector2 from, Vector2 to) {
  const Vector2 line = to - from;
  const float length = line.Magnitude();
  // Two equal points count as clear, which also avoids dividing by a zero length below.
  if (length <= 0.0f) return true;
  const int mask = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetBulletCollider());
  for (const RaycastHit2D& hit : Physics2D::RaycastAll(from, line / length, length, mask)) {
    // Triggers let shots through here; any solid hit on the bullet collider layer blocks the line.
    if (!hit.is_trigger) return false;
  }
  return true;
}

// The callback is taken by value, so the routine keeps its own copy while suspended. Objects the
// callback captures by pointer must outlive the routine.
Routine EnemySight::Search(float first_delay, float interval, std::function<bool()> look) {
  co_await Wait(first_delay);
  while (true) {
    if (look()) co_await Wait(interval);
    // Needed on every pass: when look returns false this is the loop's only pause, and without it
    // the loop would never give the frame back.
    co_await NextFrame();
  }
}

}  // namespace zr
