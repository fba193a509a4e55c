/*
 * Ties a collider to Box2D by turning its geometry into fixtures on a body and keeping them in
 * step with its transform. Attach picks the nearest rigidbody's body, or creates a static one,
 * then builds the shapes in that body's frame; SyncFromTransform follows later moves and layer
 * changes, and Detach takes it all down. Subclasses describe their geometry in BuildShapes through
 * AddPolygon, AddCircle and AddEdge, which leave out degenerate pieces. A null m_body means the
 * collider is not attached, and setters then just store values for the next Attach.
 */
#include "platform/physics/collider2d.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/layer_collision_matrix.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace zr {
namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Absorbs rounding noise from inverting a turning body's matrix, which would otherwise reshape the
// fixtures again and again.
bool NearlyEqual(const Affine2& p, const Affine2& q) {
  constexpr float kEps = 1e-5f;
  return std::fabs(p.a - q.a) < kEps && std::fabs(p.b - q.b) < kEps && std::fabs(p.c - q.c) < kEps &&
         std::fabs(p.d - q.d) < kEps && std::fabs(p.tx - q.tx) < kEps && std::fabs(p.ty - q.ty) < kEps;
}

// Scale that turns a local radius into a body-frame radius: the larger axis.
float RadiusScale(const Affine2& m) {
  // (a, b) and (c, d) are the images of the x and y axes, so a scale of (2, 3) gives 3 whatever
  // the rotation.
  return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

// Box2D asserts on non-finite numbers and loses all precision far out: a piece beyond
// this many units from its body, or with a radius beyond it, is left out.
constexpr float kMaxShapeCoordinate = 1e6f;

// NaN fails this comparison too, so it is rejected along with the large values.
bool IsSane(float v) { return std::fabs(v) <= kMaxShapeCoordinate; }
bool IsSane(const b2Vec2& v) { return IsSane(v.x) && IsSane(v.y); }

// The layer matrix is the contact filter, so Box2D's own category and group rules go
// unused and a fixture's filter group carries its layer (-1 for none the matrix knows).
b2Filter LayerFilter(int layer) {
  b2Filter filter;
  filter.groupIndex = static_cast<int16>(layer >= 0 && layer < LayerCollisionMatrix::kLayerCount ? layer : -1);
  return filter;
}

}  // namespace

const b2Shape& ColliderShape::Get() const {
  switch (type) {
    case b2Shape::e_polygon: return polygon;
    case b2Shape::e_edge: return edge;
    default: return circle;
  }
}

b2Shape& ColliderShape::Get() { return const_cast<b2Shape&>(static_cast<const ColliderShape*>(this)->Get()); }

void Collider2D::Describe(Fields<Collider2D>& f) {
  f("m_is_trigger", &Collider2D::m_is_trigger);
  f("m_offset", &Collider2D::m_offset);
  f("m_friction", &Collider2D::m_friction);
  f("m_bounciness", &Collider2D::m_bounciness);
}

void Collider2D::SetTrigger(bool trigger) {
  if (m_is_trigger == trigger) return;
  m_is_trigger = trigger;
  for (b2Fixture* fixture : m_fixtures) {
    fixture->SetSensor(trigger);
    // Sensors carry no mass. Box2D does not update the body's mass when a density changes, so
    // ApplyMass follows.
    fixture->SetDensity(trigger ? 0.0f : 1.0f);
  }
  if (m_rigidbody) m_rigidbody->ApplyMass();
}

void Collider2D::SetOffset(Vector2 offset) {
  m_offset = offset;
  GeometryChanged();
}

void Collider2D::SetFriction(float friction) {
  m_friction = friction;
  // Contacts that already exist keep their old friction in Box2D; new ones use this value.
  for (b2Fixture* fixture : m_fixtures) fixture->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
  m_bounciness = bounciness;
  for (b2Fixture* fixture : m_fixtures) fixture->SetRestitution(bounciness);
}

bool Collider2D::IsInPlay() const {
  if (!IsActiveAndEnabled() || IsDestroyed()) return false;
  // A destroyed ancestor counts as well, even while the collider itself is not marked.
  for (const Object* o = GetObject(); o; o = o->Parent()) {
    if (o->IsDestroyed()) return false;
  }
  return true;
}

std::vector<std::vector<Vector2>> Collider2D::WorldPolygons(int circle_segments, float edge_width) const {
  std::vector<std::vector<Vector2>> out;
  if (!m_body) return out;
  const b2Transform& xf = m_body->GetTransform();
  auto world = [&xf](const b2Vec2& p) { return FromB2(b2Mul(xf, p)); };
  for (const ColliderShape& shape : m_shapes) {
    std::vector<Vector2> poly;
    if (shape.type == b2Shape::e_circle) {
      // The corners lie on the circle, so the polygon is slightly smaller than it; 12 segments
      // step by 30 degrees.
      const int n = std::max(circle_segments, 3);
      for (int i = 0; i < n; ++i) {
        const float angle = 2.0f * math::kPi * static_cast<float>(i) / static_cast<float>(n);
        poly.push_back(world(shape.circle.m_p + shape.circle.m_radius * b2Vec2(std::cos(angle), std::sin(angle))));
      }
    } else if (shape.type == b2Shape::e_polygon) {
      for (int i = 0; i < shape.polygon.m_count; ++i) poly.push_back(world(shape.polygon.m_vertices[i]));
    } else {
      const Vector2 a = world(shape.edge.m_vertex1);
      const Vector2 b = world(shape.edge.m_vertex2);
      // An edge has no area, so it is widened into a rectangle: an edge_width of 0.6 puts 0.3 on
      // either side, and the ends are not extended.
      const Vector2 along = (b - a).Normalized();
      const Vector2 side = Vector2{-along.y, along.x} * (edge_width * 0.5f);
      poly = {a - side, b - side, b + side, a + side};
    }
    out.push_back(std::move(poly));
  }
  return out;
}

void Collider2D::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider2D::OnDisable() {
  // Uses the world it was attached to rather than the current one.
  if (m_world) m_world->Remove(*this);
  // The collider left play: whatever it heard no longer pairs with an exit.
  m_entered.clear();
}

void Collider2D::GeometryChanged() {
  if (!m_body) return;
  RebuildShapes();
}

void Collider2D::AddPolygon(const Affine2& to_body, const std::vector<Vector2>& points,
                            std::vector<ColliderShape>& out) {
  if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return;
  b2Vec2 verts[b2_maxPolygonVertices];
  int32 count = 0;
  for (const Vector2& p : points) {
    const b2Vec2 v = ToB2(to_body.Apply(p));
    // One bad corner drops the whole polygon, since the rest would form a different shape.
    if (!IsSane(v)) return;
    bool unique = true;
    // Set would weld points closer than half a linear slop, so they are merged here first and
    // `count` is what Set will really use.
    for (int32 i = 0; i < count && unique; ++i)
      unique = b2DistanceSquared(v, verts[i]) > 0.25f * b2_linearSlop * b2_linearSlop;
    if (unique) verts[count++] = v;
  }
  float area2 = 0.0f;
  for (int32 i = 0; i < count; ++i) area2 += b2Cross(verts[i], verts[(i + 1) % count]);
  // Box2D would replace a sliver (a box of zero width, a piece squashed by a zero
  // scale) with a unit box; such a piece is left out instead.
  if (count < 3 || std::fabs(area2) <= b2_linearSlop * b2_linearSlop) return;
  ColliderShape shape;
  shape.type = b2Shape::e_polygon;
  // Set builds the convex hull, so the winding a mirror reverses does not matter.
  shape.polygon.Set(verts, count);
  out.push_back(shape);
}

void Collider2D::AddCircle(const Affine2& to_body, Vector2 center, float radius, std::vector<ColliderShape>& out) {
  const float r = radius * RadiusScale(to_body);
  const b2Vec2 p = ToB2(to_body.Apply(center));
  // Written as a negated test so that a NaN radius is rejected too.
  if (!(r > 0.0f) || !IsSane(r) || !IsSane(p)) return;
  ColliderShape shape;
  shape.type = b2Shape::e_circle;
  shape.circle.m_p = p;
  shape.circle.m_radius = r;
  out.push_back(shape);
}

void Collider2D::AddEdge(const Affine2& to_body, Vector2 a, Vector2 b, std::vector<ColliderShape>& out) {
  const b2Vec2 wa = ToB2(to_body.Apply(a));
  const b2Vec2 wb = ToB2(to_body.Apply(b));
  if (!IsSane(wa) || !IsSane(wb) || b2DistanceSquared(wa, wb) <= b2_linearSlop * b2_linearSlop) return;
  ColliderShape shape;
  shape.type = b2Shape::e_edge;
  shape.edge.SetTwoSided(wa, wb);
  out.push_back(shape);
}

Rigidbody2D* Collider2D::FindBody() const {
  for (const Object* o = GetObject(); o; o = o->Parent()) {
    for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>()) {
      // Rigidbodies without a Box2D body are passed over, so they must be set up before their
      // colliders attach.
      if (rb->m_body) return rb;
    }
  }
  return nullptr;
}

bool Collider2D::HierarchyLive() const {
  for (const Object* o = GetObject(); o; o = o->Parent()) {
    if (!o->ActiveInHierarchy()) return false;
  }
  return true;
}

Affine2 Collider2D::ComputeToBody() const {
  const b2Transform& xf = m_body->GetTransform();
  // Holds rotation and position only, so the object's scale stays in the result. With an unrotated
  // body at (10, 0) and an unrotated object at (12, 0), the local origin maps to (2, 0).
  const Affine2 body{xf.q.c, xf.q.s, -xf.q.s, xf.q.c, xf.p.x, xf.p.y};
  Affine2 inverse;
  body.Inverse(inverse);
  return inverse * GetTransform().WorldMatrix();
}

// The order matters: the body must exist for ComputeToBody, and m_seen_layer must be set before
// CreateFixtures reads it.
void Collider2D::Attach(PhysicsWorld& world) {
  if (m_body) return;
  m_world = &world;
  // The id is given once and survives detaching and attaching again.
  if (m_id == 0) m_id = world.NextColliderId();
  const Transform& t = GetTransform();
  m_rigidbody = FindBody();
  if (m_rigidbody) {
    m_body = m_rigidbody->m_body;
    m_owns_body = false;
    m_rigidbody->m_colliders.push_back(this);
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(t.Position().XY());
    def.angle = t.Rotation() * math::kDegToRad;
    m_body = world.Box2D().CreateBody(&def);
    m_owns_body = true;
  }
  m_moved = false;
  m_seen_version = t.Version();
  m_seen_layer = GetObject()->Layer();
  m_to_body = ComputeToBody();
  m_shapes.clear();
  BuildShapes(m_to_body, m_shapes);
  CreateFixtures();
  if (m_rigidbody) m_rigidbody->ApplyMass();
}

void Collider2D::Detach() {
  if (!m_body) return;
  // Runs while the fixtures and body still exist, ahead of the contact ends that destroying them
  // reports.
  m_world->Sensors().Forget(*this, m_world->Contacts());
  DestroyFixtures();
  if (m_owns_body) {
    m_world->Box2D().DestroyBody(m_body);
  } else if (m_rigidbody) {
    auto& list = m_rigidbody->m_colliders;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Mass is worked out again once this collider's fixtures and list entry are gone.
    m_rigidbody->ApplyMass();
  }
  m_body = nullptr;
  m_rigidbody = nullptr;
  m_owns_body = false;
  m_moved = false;
}

void Collider2D::CreateFixtures() {
  for (const ColliderShape& shape : m_shapes) {
    b2FixtureDef def;
    def.shape = &shape.Get();
    def.density = m_is_trigger ? 0.0f : 1.0f;
    def.friction = m_friction;
    def.restitution = m_bounciness;
    def.isSensor = m_is_trigger;
    def.filter = LayerFilter(m_seen_layer);
    // Pieces share one pointer, which lets contacts on different fixtures be traced to the same
    // collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_fixtures.push_back(m_body->CreateFixture(&def));
  }
}

void Collider2D::DestroyFixtures() {
  // Box2D reports the end of every touching contact from inside DestroyFixture.
  for (b2Fixture* fixture : m_fixtures) m_body->DestroyFixture(fixture);
  m_fixtures.clear();
}

void Collider2D::RebuildShapes() {
  std::vector<ColliderShape> shapes;
  BuildShapes(m_to_body, shapes);
  // In-place reshaping needs the same piece types in the same order. A capsule that shrinks to a
  // circle goes from three pieces to one and gets new fixtures.
  bool same_layout = shapes.size() == m_fixtures.size();
  for (std::size_t i = 0; same_layout && i < shapes.size(); ++i) {
    same_layout = shapes[i].type == m_fixtures[i]->GetType();
  }
  m_shapes = std::move(shapes);
  if (same_layout) {
    // Reshape in place: the contacts survive, so a turning child collider (knives on
    // a spinning pivot) does not re-enter everything it touches.
    for (std::size_t i = 0; i < m_shapes.size(); ++i) {
      b2Shape* target = m_fixtures[i]->GetShape();
      switch (m_shapes[i].type) {
        case b2Shape::e_polygon: *static_cast<b2PolygonShape*>(target) = m_shapes[i].polygon; break;
        case b2Shape::e_edge: *static_cast<b2EdgeShape*>(target) = m_shapes[i].edge; break;
        default: *static_cast<b2CircleShape*>(target) = m_shapes[i].circle; break;
      }
    }
    // Refreshes the broad-phase boxes without a teleport.
    m_body->SetTransform(m_body->GetPosition(), m_body->GetAngle());
  } else {
    DestroyFixtures();
    CreateFixtures();
  }
  if (m_rigidbody) m_rigidbody->ApplyMass();
}

void Collider2D::SyncFromTransform() {
  if (!m_body) return;
  const Transform& t = GetTransform();
  const int layer = GetObject()->Layer();
  if (t.Version() == m_seen_version && layer == m_seen_layer) return;
  m_seen_version = t.Version();
  if (layer != m_seen_layer) {
    m_seen_layer = layer;
    for (b2Fixture* fixture : m_fixtures) fixture->SetFilterData(LayerFilter(layer));
  }
  // Only its own static body follows the transform here; a shared one belongs to the rigidbody.
  if (m_owns_body) {
    const b2Vec2 position = ToB2(t.Position().XY());
    const float angle = t.Rotation() * math::kDegToRad;
    // Limits of 1e-6 units (squared here) and 1e-4 degrees; DeltaAngle wraps, so 359 and -1
    // degrees count as equal.
    if (b2DistanceSquared(position, m_body->GetPosition()) > 1e-12f ||
        std::fabs(math::DeltaAngle(angle * math::kRadToDeg, m_body->GetAngle() * math::kRadToDeg)) > 1e-4f) {
      m_body->SetTransform(position, angle);
      m_moved = true;
    }
  }
  // Computed after the body has moved: earlier, a plain move would look like a change of shape.
  const Affine2 to_body = ComputeToBody();
  if (!NearlyEqual(to_body, m_to_body)) {
    m_to_body = to_body;
    RebuildShapes();
  }
}

bool Collider2D::MovesWithoutDynamics() const {
  if (!m_body || m_body->GetType() == b2_dynamicBody) return false;
  if (m_body->GetType() == b2_kinematicBody) return true;
  // A static body counts only while flagged as moved; the flag lives with whichever component owns
  // the body.
  return m_owns_body ? m_moved : (m_rigidbody && m_rigidbody->m_moved);
}

// True when `other` was on record, which uses up the entry; false tells the caller there was no
// enter to pair with.
bool Collider2D::ForgetEntered(std::uint32_t other) {
  auto it = std::find(m_entered.begin(), m_entered.end(), other);
  if (it == m_entered.end()) return false;
  m_entered.erase(it);
  return true;
}

ZR_REGISTER_CLASS(Collider2D);

}  // namespace zr
