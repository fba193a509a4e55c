#pragma once

#include <vector>

#include "platform/core/vector2.hpp"

namespace zr {

class Collider2D;
class Object;

// One hit of a query. Every collider is reported separately, triggers included;
// a cast that starts inside a collider reports it at distance 0, at the origin, with
// the normal facing back along the cast.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Object* object = nullptr;
  float distance = 0.0f;
  Vector2 point{};
  Vector2 normal{};
  bool is_trigger = false;
};

// World queries by layer mask (1 << layer, OR-combined). They see every collider in
// play (colliders being destroyed do not count) with transform writes applied.
// Order: overlaps by collider id (the order colliders entered the world); casts by
// distance, then collider id. A collider made of several pieces (capsule, concave
// polygon) is one result, at its nearest piece.
class Physics2D {
 public:
  static constexpr int kAllLayers = ~0;

  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layer_mask = kAllLayers);
  // An upright (unrotated) box given by its centre and full size.
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, int layer_mask = kAllLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                              int layer_mask = kAllLayers);
  static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                 int layer_mask = kAllLayers);
};

}  // namespace zr
