/*
 * Answers overlap and cast queries in two phases. FixturesIn brings the world up to date and
 * gathers the accepted fixtures whose boxes meet the query's box; each query then tests those
 * fixtures exactly, child by child. Overlaps reduces the results to one entry per collider, while
 * the casts do the same through Keep and Sorted. The final sorts make the order independent of
 * Box2D's tree and of the hash map.
 */
#include "platform/physics/physics2d.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "platform/core/object.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"

namespace zr {
namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// The layer comes from the object as it is now, not from the copy kept in the fixture. The range
// check comes before the shift, which is undefined for negative counts or counts of 32 and more.
bool Accepts(const Collider2D* collider, int layer_mask) {
  if (!collider) return false;
  const int layer = collider->GetObject()->Layer();
  if (layer < 0 || layer >= 32 || !((static_cast<unsigned>(layer_mask) >> layer) & 1u)) return false;
  return collider->IsInPlay();
}

// Every fixture whose box meets `box`, in the order the tree reports them.
class FixtureCollector : public b2QueryCallback {
 public:
  explicit FixtureCollector(int layer_mask) : m_mask(layer_mask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (Accepts(ColliderOf(fixture), m_mask)) fixtures.push_back(fixture);
    // True tells Box2D to go on with the search; false would end it at this fixture.
    return true;
  }
  std::vector<b2Fixture*> fixtures;

 private:
  int m_mask;
};

std::vector<b2Fixture*> FixturesIn(const b2AABB& box, int layer_mask) {
  PhysicsWorld& world = PhysicsWorld::Current();
  // Must come before the box query, or objects moved since the last step would be looked up at
  // their old place.
  world.SyncTransforms();
  FixtureCollector collector(layer_mask);
  world.Box2D().QueryAABB(&collector, box);
  return std::move(collector.fixtures);
}

std::vector<Collider2D*> Overlaps(const b2Shape& shape, const b2AABB& box, int layer_mask) {
  std::vector<Collider2D*> out;
  // The query shape is already in world coordinates, so it needs no transform; the fixture's shape
  // is in its body's frame and takes the body's.
  const b2Transform identity = [] {
    b2Transform t;
    t.SetIdentity();
    return t;
  }();
  for (b2Fixture* fixture : FixturesIn(box, layer_mask)) {
    Collider2D* collider = ColliderOf(fixture);
    // One overlapping piece is enough, so further fixtures of a collider already found skip the
    // exact test.
    if (std::find(out.begin(), out.end(), collider) != out.end()) continue;
    const b2Shape* other = fixture->GetShape();
    for (int32 child = 0; child < other->GetChildCount(); ++child) {
      if (b2TestOverlap(&shape, 0, other, child, identity, fixture->GetBody()->GetTransform())) {
        out.push_back(collider);
        break;
      }
    }
  }
  std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) { return a->Id() < b->Id(); });
  return out;
}

// Keeps the nearest hit per collider.
void Keep(std::unordered_map<Collider2D*, RaycastHit2D>& best, Collider2D* collider, float distance, Vector2 point,
          Vector2 normal) {
  auto [it, inserted] = best.try_emplace(collider);
  // A fresh entry has distance 0, so `inserted` must be looked at too, or the first hit would be
  // dropped. On equal distances the earlier hit stays.
  if (!inserted && it->second.distance <= distance) return;
  it->second.collider = collider;
  it->second.object = collider->GetObject();
  it->second.distance = distance;
  it->second.point = point;
  it->second.normal = normal;
  it->second.is_trigger = collider->IsTrigger();
}

std::vector<RaycastHit2D> Sorted(std::unordered_map<Collider2D*, RaycastHit2D>& best) {
  std::vector<RaycastHit2D> out;
  out.reserve(best.size());
  for (auto& [collider, hit] : best) out.push_back(hit);
  // The map's order is unspecified; the id settles ties, such as several colliders hit at distance
  // 0.
  std::sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->Id() < b.collider->Id();
  });
  return out;
}

// The box around a circle moved from origin to end, whichever way it goes: from (2, 5) to (-1, 5)
// with radius 0.5 it spans (-1.5, 4.5) to (2.5, 5.5).
b2AABB SweptBox(Vector2 origin, Vector2 end, float radius) {
  b2AABB box;
  box.lowerBound = {std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
  box.upperBound = {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
  return box;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layer_mask) {
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  // A negative radius counts as zero, which tests the centre point.
  circle.m_radius = std::max(radius, 0.0f);
  return Overlaps(circle, SweptBox(center, center, circle.m_radius), layer_mask);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, int layer_mask) {
  // Half extents: a size of (2, -4) gives (1, 2). The lower limit keeps a zero size from
  // collapsing the polygon into a line or a point.
  const Vector2 h{std::max(std::fabs(size.x) * 0.5f, b2_linearSlop), std::max(std::fabs(size.y) * 0.5f, b2_linearSlop)};
  b2PolygonShape box;
  box.SetAsBox(h.x, h.y, ToB2(center), 0.0f);
  b2AABB bounds;
  bounds.lowerBound = ToB2(center - h);
  bounds.upperBound = ToB2(center + h);
  return Overlaps(box, bounds, layer_mask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layer_mask) {
  const Vector2 dir = direction.Normalized();
  // Written as a negated comparison so that a NaN distance is turned away along with negative
  // ones.
  if (dir.SqrMagnitude() == 0.0f || !(distance >= 0.0f)) return {};
  const Vector2 end = origin + dir * distance;
  std::unordered_map<Collider2D*, RaycastHit2D> best;
  b2RayCastInput input;
  input.p1 = ToB2(origin);
  input.p2 = ToB2(end);
  input.maxFraction = 1.0f;
  for (b2Fixture* fixture : FixturesIn(SweptBox(origin, end, 0.0f), layer_mask)) {
    Collider2D* collider = ColliderOf(fixture);
    // Box2D's ray skips a shape that holds its origin; such a shape is hit at once.
    if (fixture->TestPoint(input.p1)) {
      // Nothing can be nearer than distance 0, so the ray test is skipped for this fixture.
      Keep(best, collider, 0.0f, origin, -dir);
      continue;
    }
    // A ray of no length can only hit shapes that hold its origin, which were handled above.
    if (distance == 0.0f) continue;
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      b2RayCastOutput output;
      if (fixture->RayCast(&output, input, child)) {
        // The fraction runs from 0 to 1 along the ray: 0.25 of a distance of 8 is a hit at 2.
        const float d = output.fraction * distance;
        Keep(best, collider, d, origin + dir * d, FromB2(output.normal));
      }
    }
  }
  return Sorted(best);
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   int layer_mask) {
  const Vector2 dir = direction.Normalized();
  // Unlike RaycastAll, this lets a zero direction through: the cast then becomes an overlap test
  // at the origin, and its hits carry a zero normal.
  if (!(distance >= 0.0f) || !(radius >= 0.0f)) return {};
  const Vector2 travel = dir * distance;
  std::unordered_map<Collider2D*, RaycastHit2D> best;
  b2CircleShape circle;
  // A zero radius is raised to Box2D's slop, and the search box uses the raised value too, so both
  // phases agree on the size.
  circle.m_radius = std::max(radius, b2_linearSlop);
  b2Transform at_origin;
  at_origin.Set(ToB2(origin), 0.0f);
  for (b2Fixture* fixture : FixturesIn(SweptBox(origin, origin + travel, circle.m_radius), layer_mask)) {
    Collider2D* collider = ColliderOf(fixture);
    const b2Shape* shape = fixture->GetShape();
    const b2Transform& xf = fixture->GetBody()->GetTransform();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      // b2ShapeCast gives up on shapes that already overlap at the start.
      if (b2TestOverlap(&circle, 0, shape, child, at_origin, xf)) {
        Keep(best, collider, 0.0f, origin, -dir);
        // The remaining children could not give a nearer hit.
        break;
      }
      // Without travel only the overlap test above counts, but the other children still need it,
      // hence no break.
      if (distance == 0.0f || dir.SqrMagnitude() == 0.0f) continue;
      b2ShapeCastInput input;
      // The fixture is proxy A and stays at its body's pose; the circle is proxy B and makes the
      // whole move.
      input.proxyA.Set(shape, child);
      input.proxyB.Set(&circle, 0);
      input.transformA = xf;
      input.transformB = at_origin;
      input.translationB = ToB2(travel);
      b2ShapeCastOutput output;
      if (b2ShapeCast(&output, &input)) {
        // Lambda is the share of the travel done at first touch, so it scales by distance as the
        // ray's fraction does. The point kept is the contact point, not the circle's centre.
        const float d = output.lambda * distance;
        Keep(best, collider, d, FromB2(output.point), FromB2(output.normal));
      }
    }
  }
  return Sorted(best);
}

}  // namespace zr
