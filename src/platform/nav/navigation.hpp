#pragma once

#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "platform/core/engine_module.hpp"
#include "platform/core/vector2.hpp"
#include "platform/nav/nav_mesh_builder.hpp"

namespace zr {

class NavMeshAgent;
class NavMeshSurface2D;

// The engine's navigation: the mesh baked from the enabled walkable areas, and one
// Detour crowd in which every enabled agent moves, avoiding the others. Agents move
// in the navigation phase by scaled time, so nothing moves at time scale 0.
class Navigation : public EngineModule {
 public:
  // Destinations this close to the mesh (horizontally) count as on it: players stand
  // next to walls, outside the surface the agent radius eroded.
  static constexpr float kSnapTolerance = 2.0f;
  static constexpr float kMaxAgentRadius = 2.0f;
  static constexpr int kInitialCrowdCapacity = 128;
  static constexpr int kQueryNodes = 2048;

  Navigation();
  ~Navigation() override;
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  static Navigation& Current();

  void OnSceneLoaded() override;
  void OnNavigation(float dt) override;

  // Bakes the enabled surfaces now and puts every agent back at its object; false
  // when there is nothing walkable.
  bool Bake();
  void MarkDirty() { m_dirty = true; }
  bool HasMesh() const { return m_mesh != nullptr; }
  const dtNavMesh* Mesh() const { return m_mesh.get(); }
  // The nearest point of the mesh within `tolerance` horizontally; false when none.
  bool Snap(Vector2 point, float tolerance, Vector2& snapped, dtPolyRef& ref) const;
  // Where a walk from `from` (snapped first) straight toward `to` ends on the mesh: `to`
  // itself when nothing is in the way, else the edge it slides along; false when
  // `from` is nowhere near the mesh.
  bool WalkToward(Vector2 from, Vector2 to, Vector2& landed) const;
  // Whether `to` can be reached from `from` over the mesh (both snapped first).
  bool Reachable(Vector2 from, Vector2 to) const;
  // The corners of the shortest walk from `from` to `to` over the mesh (both snapped
  // first), the last one `to`'s snapped point; empty when `to` cannot be reached.
  std::vector<Vector2> FindPath(Vector2 from, Vector2 to) const;

  dtCrowd* Crowd() { return m_crowd; }
  dtNavMeshQuery* Query() { return m_query; }

 private:
  friend class NavMeshAgent;
  friend class NavMeshSurface2D;

  void Add(NavMeshSurface2D& surface);
  void Remove(NavMeshSurface2D& surface);
  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);
  void EnsureBaked();
  void BuildCrowd(int capacity);
  // A crowd slot for the agent, growing the crowd when it is full; -1 without a mesh.
  int Join(NavMeshAgent& agent, const float* position, const dtCrowdAgentParams& params);

  std::vector<NavMeshSurface2D*> m_surfaces;
  std::vector<NavMeshAgent*> m_agents;
  NavMeshPtr m_mesh;
  dtNavMeshQuery* m_query = nullptr;
  dtCrowd* m_crowd = nullptr;
  int m_capacity = kInitialCrowdCapacity;
  bool m_dirty = false;
};

}  // namespace zr
