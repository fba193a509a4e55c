#pragma once

#include <memory>
#include <vector>

#include "platform/core/vector2.hpp"

class dtNavMesh;

namespace zr {

struct NavMeshBuildSettings {
  // Voxel size of the bake, world units: finer follows obstacles closer, costs more.
  float cell_size = 0.3f;
  // The walkable area keeps this far from every border and obstacle.
  float agent_radius = 0.4f;
};

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Bakes a Detour navigation mesh for the screen plane with Recast: the walkable
// outlines minus the obstacles, eroded by the agent radius. The game's (x, y) become
// Detour's (x, z) at height 0.
class NavMeshBuilder {
 public:
  using Polygon = std::vector<Vector2>;

  // `walkable`: simple polygons (either winding); `obstacles`: convex polygons.
  // None when nothing walkable is left or Recast fails.
  static NavMeshPtr Build(const std::vector<Polygon>& walkable, const std::vector<Polygon>& obstacles,
                          const NavMeshBuildSettings& settings);
};

}  // namespace zr
