#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector2.hpp"
#include "platform/data/class_info.hpp"
#include "platform/nav/nav_mesh_builder.hpp"

namespace zr {

class Collider2D;

// The walkable area of a level: an outline in the object's local space, minus the
// solid colliders standing on it. The obstacles are the colliders of the objects in
// `m_obstacles` (and their children) plus every non-trigger collider on a static
// body (no body, or a static one) whose layer is in `m_obstacle_layers`. All enabled
// surfaces are baked together into one navigation mesh when the scene has loaded,
// and again whenever a surface comes or goes.
class NavMeshSurface2D : public Component {
  ZR_CLASS(NavMeshSurface2D)

 public:
  static void Describe(Fields<NavMeshSurface2D>& f);

  const std::vector<Vector2>& Outline() const { return m_outline; }
  void SetOutline(std::vector<Vector2> outline);
  void SetObstacles(std::vector<Ref<Object>> obstacles);
  void SetObstacleLayers(int layer_mask);
  NavMeshBuildSettings Settings() const { return {m_cell_size, m_agent_radius}; }
  void SetSettings(const NavMeshBuildSettings& settings);

  // The outline in world space.
  std::vector<Vector2> WorldOutline() const;
  // World-space convex pieces of every obstacle collider now in the world.
  void CollectObstacles(std::vector<std::vector<Vector2>>& out) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsObstacle(const Collider2D& collider) const;

  std::vector<Vector2> m_outline;
  std::vector<Ref<Object>> m_obstacles;
  int m_obstacle_layers = 1;  // "Default": the level's solid scenery
  float m_agent_radius = 0.4f;
  float m_cell_size = 0.3f;
};

}  // namespace zr
