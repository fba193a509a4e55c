/*
 * Feeds one surface's outline and obstacle pieces to the navigation bake. The setters store their
 * value and mark navigation dirty; the bake itself runs later and pulls the data through
 * WorldOutline and CollectObstacles. Enabling registers the surface and disabling removes it, and
 * either one also makes a new bake due.
 */
#include "platform/nav/nav_mesh_surface2d.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/nav/navigation.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace zr {

void NavMeshSurface2D::Describe(Fields<NavMeshSurface2D>& f) {
  f("m_outline", &NavMeshSurface2D::m_outline);
  f("m_obstacles", &NavMeshSurface2D::m_obstacles);
  f("m_obstacle_layers", &NavMeshSurface2D::m_obstacle_layers);
  f("m_agent_radius", &NavMeshSurface2D::m_agent_radius);
  f("m_cell_size", &NavMeshSurface2D::m_cell_size);
}

void NavMeshSurface2D::SetOutline(std::vector<Vector2> outline) {
  m_outline = std::move(outline);
  // A disabled surface takes no part in the bake, and enabling it marks navigation dirty anyway.
  if (IsActiveAndEnabled()) Navigation::Current().MarkDirty();
}

void NavMeshSurface2D::SetObstacles(std::vector<Ref<Object>> obstacles) {
  m_obstacles = std::move(obstacles);
  if (IsActiveAndEnabled()) Navigation::Current().MarkDirty();
}

void NavMeshSurface2D::SetObstacleLayers(int layer_mask) {
  m_obstacle_layers = layer_mask;
  if (IsActiveAndEnabled()) Navigation::Current().MarkDirty();
}

void NavMeshSurface2D::SetSettings(const NavMeshBuildSettings& settings) {
  m_cell_size = settings.cell_size;
  m_agent_radius = settings.agent_radius;
  if (IsActiveAndEnabled()) Navigation::Current().MarkDirty();
}

std::vector<Vector2> NavMeshSurface2D::WorldOutline() const {
  std::vector<Vector2> out;
  out.reserve(m_outline.size());
  for (const Vector2& p : m_outline) out.push_back(GetTransform().TransformPoint(p));
  return out;
}

bool NavMeshSurface2D::IsObstacle(const Collider2D& collider) const {
  if (collider.IsTrigger() || !collider.IsInWorld()) return false;
  const int layer = collider.GetObject()->Layer();
  // The unsigned shift lets bit 31 be tested like the others: a mask of 5 (binary 101) accepts
  // layers 0 and 2.
  if (!((static_cast<unsigned>(m_obstacle_layers) >> layer) & 1u)) return false;
  const Rigidbody2D* rb = collider.AttachedRigidbody();
  return !rb || rb->Type() == Rigidbody2D::BodyType::Static;
}

void NavMeshSurface2D::CollectObstacles(std::vector<std::vector<Vector2>>& out) const {
  PhysicsWorld& physics = PhysicsWorld::Current();
  physics.SyncTransforms();
  // Recast marks voxels by their centres: thinner pieces would slip through.
  const float edge_width = m_cell_size * 2.0f;
  // Listed objects skip the layer and body type tests, so a collider on a moving body can be an
  // obstacle too. The search in the second loop keeps one that passes both ways from being added
  // twice.
  std::vector<const Collider2D*> chosen;
  for (const Ref<Object>& ref : m_obstacles) {
    if (const Object* o = ref.Get()) {
      for (const Collider2D* c : o->GetComponentsInChildren<Collider2D>()) {
        if (c->IsInWorld() && !c->IsTrigger()) chosen.push_back(c);
      }
    }
  }
  for (const Collider2D* c : physics.Colliders()) {
    if (IsObstacle(*c) && std::find(chosen.begin(), chosen.end(), c) == chosen.end()) chosen.push_back(c);
  }
  for (const Collider2D* c : chosen) {
    // Circles come back as 12-sided polygons with their corners on the circle.
    for (auto& piece : c->WorldPolygons(12, edge_width)) out.push_back(std::move(piece));
  }
}

void NavMeshSurface2D::OnEnable() { Navigation::Current().Add(*this); }

void NavMeshSurface2D::OnDisable() { Navigation::Current().Remove(*this); }

ZR_REGISTER_CLASS(NavMeshSurface2D);

}  // namespace zr
