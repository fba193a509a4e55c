#pragma once

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/affine2.hpp"
#include "platform/core/component.hpp"
#include "platform/core/vector2.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class PhysicsWorld;
class Rigidbody2D;

// One convex piece of a collider, in the frame of the body it hangs on.
struct ColliderShape {
  ColliderShape() { edge.SetTwoSided(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 0.0f)); }

  b2Shape::Type type = b2Shape::e_circle;
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2EdgeShape edge;

  const b2Shape& Get() const;
  b2Shape& Get();
};

// The base of every 2D collider. A collider hangs on the nearest enabled Rigidbody2D
// of its object or of an ancestor; without one it sits on a static body of its own.
// Its shape follows the object's world scale (mirrored objects included) and its
// offset; moving the object moves the body before the next step or query.
//
// Contact hooks go to every enabled component of the collider's object and, when
// the collider hangs on a body of an ancestor, to those of the body's object too.
class Collider2D : public Component {
  ZR_CLASS(Collider2D)

 public:
  static void Describe(Fields<Collider2D>& f);

  bool IsTrigger() const { return m_is_trigger; }
  void SetTrigger(bool trigger);
  Vector2 Offset() const { return m_offset; }
  void SetOffset(Vector2 offset);
  float Friction() const { return m_friction; }
  void SetFriction(float friction);
  float Bounciness() const { return m_bounciness; }
  void SetBounciness(float bounciness);

  // The body this collider hangs on; none when it sits on its own static body or is
  // out of the world.
  Rigidbody2D* AttachedRigidbody() const { return m_rigidbody; }
  bool IsInWorld() const { return m_body != nullptr; }
  // Enabled, on an active object, and neither it nor an ancestor is being destroyed:
  // only such colliders take part in contacts and query results.
  bool IsInPlay() const;
  // Stable per world, in the order colliders first entered it.
  std::uint32_t Id() const { return m_id; }
  // The convex pieces in world space (circles as polygons of `circle_segments`
  // corners, edges as thin quads of `edge_width`); empty when out of the world.
  std::vector<std::vector<Vector2>> WorldPolygons(int circle_segments = 12, float edge_width = 0.1f) const;

  void OnEnable() override;
  void OnDisable() override;

  b2Body* Body() const { return m_body; }
  const std::vector<b2Fixture*>& Fixtures() const { return m_fixtures; }
  // Kinematic, or moved by transform writes although static: Box2D makes no contacts
  // for it with other non-dynamic bodies, so the sensor pass looks at it.
  bool MovesWithoutDynamics() const;
  // The layer the contact filter and the sensor pass see for `fixture` of a collider:
  // its object's layer as of the last sync (kept in the fixture, so the filter never
  // leaves Box2D's memory to look it up).
  static int FixtureLayer(const b2Fixture& fixture) { return fixture.GetFilterData().groupIndex; }

 protected:
  // Appends the pieces of this collider; `to_body` maps collider-local points
  // (before the offset) into the body's frame.
  virtual void BuildShapes(const Affine2& to_body, std::vector<ColliderShape>& out) const = 0;
  // Subclasses call this when their own geometry fields change at run time.
  void GeometryChanged();

  static void AddPolygon(const Affine2& to_body, const std::vector<Vector2>& points, std::vector<ColliderShape>& out);
  static void AddCircle(const Affine2& to_body, Vector2 center, float radius, std::vector<ColliderShape>& out);
  static void AddEdge(const Affine2& to_body, Vector2 a, Vector2 b, std::vector<ColliderShape>& out);

  bool m_is_trigger = false;
  Vector2 m_offset{};
  float m_friction = 0.4f;
  float m_bounciness = 0.0f;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  Rigidbody2D* FindBody() const;
  bool HierarchyLive() const;
  Affine2 ComputeToBody() const;
  void Attach(PhysicsWorld& world);
  void Detach();
  void CreateFixtures();
  void DestroyFixtures();
  void RebuildShapes();
  void SyncFromTransform();
  // Contact bookkeeping: partners whose trigger enter this collider has heard.
  bool ForgetEntered(std::uint32_t other);

  PhysicsWorld* m_world = nullptr;
  b2Body* m_body = nullptr;
  Rigidbody2D* m_rigidbody = nullptr;
  bool m_owns_body = false;
  bool m_moved = false;
  std::vector<b2Fixture*> m_fixtures;
  std::vector<ColliderShape> m_shapes;
  Affine2 m_to_body{};
  std::uint32_t m_seen_version = 0;
  int m_seen_layer = 0;
  std::uint32_t m_id = 0;
  int m_world_slot = -1;
  std::vector<std::uint32_t> m_entered;
};

}  // namespace zr
