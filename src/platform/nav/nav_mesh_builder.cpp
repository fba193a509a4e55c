/*
 * Runs the Recast stages in sequence to turn flat outlines and obstacles into one Detour tile.
 * Outlines become triangles, then voxels, then regions, contours and polygons; the obstacles are
 * cut out at the voxel stage, so they need no polygon clipping. Recast's intermediates sit in
 * owning pointers, so an early return frees them. A failed stage is logged before null is
 * returned, while having nothing to walk on returns null without a log.
 */
#include "platform/nav/nav_mesh_builder.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/core/log.hpp"
#include "platform/physics/polygon_partition.hpp"

namespace zr {
namespace {

constexpr float kCellHeight = 0.1f;
// Detour's default query filter skips polygons with no flag set, so walkable polygons need at
// least one bit.
constexpr unsigned short kWalkableFlag = 1;

template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;

NavMeshPtr Fail(const char* step) {
  Log::Error(std::string("Navigation bake failed: ") + step);
  return nullptr;
}

}  // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

// Only the walkable outlines set the bounds; an obstacle reaching past them is cut off at the
// grid's edge.
NavMeshPtr NavMeshBuilder::Build(const std::vector<Polygon>& walkable, const std::vector<Polygon>& obstacles,
                                 const NavMeshBuildSettings& settings) {
  std::vector<float> verts;
  std::vector<int> tris;
  // The floor is flat, so the height range is fixed at -1 to 1 to give the voxel grid some depth.
  // X and Z start inverted so that the first vertex sets both ends.
  float bmin[3] = {FLT_MAX, -1.0f, FLT_MAX};
  float bmax[3] = {-FLT_MAX, 1.0f, -FLT_MAX};
  for (const Polygon& outline : walkable) {
    for (const Polygon& tri : PolygonPartition::Triangulate(outline)) {
      for (const Vector2& p : tri) {
        tris.push_back(static_cast<int>(verts.size() / 3));
        verts.insert(verts.end(), {p.x, 0.0f, p.y});
        bmin[0] = std::min(bmin[0], p.x);
        bmin[2] = std::min(bmin[2], p.y);
        bmax[0] = std::max(bmax[0], p.x);
        bmax[2] = std::max(bmax[2], p.y);
      }
    }
  }
  if (tris.empty()) return nullptr;

  const float cs = std::max(settings.cell_size, 0.01f);
  rcConfig cfg{};
  cfg.cs = cs;
  cfg.ch = kCellHeight;
  cfg.walkableSlopeAngle = 45.0f;
  cfg.walkableHeight = 3;
  cfg.walkableClimb = 1;
  // Rounded up so that the margin is not narrower than asked: 0.4 / 0.3 = 1.33 gives 2 cells, or
  // 0.6 units. A negative radius counts as 0.
  cfg.walkableRadius = static_cast<int>(std::ceil(std::max(settings.agent_radius, 0.0f) / cs));
  cfg.maxEdgeLen = 0;
  cfg.maxSimplificationError = 1.3f;
  // Small regions stay: a closed room must remain walkable to be found unreachable.
  cfg.minRegionArea = 4;
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = 6;
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    return Fail("heightfield");
  }
  const int tri_count = static_cast<int>(tris.size() / 3);
  // Triangles are preset as walkable rather than tested by their normals, so their winding does
  // not matter.
  std::vector<unsigned char> areas(static_cast<std::size_t>(tri_count), RC_WALKABLE_AREA);
  if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(), areas.data(),
                            tri_count, *solid, cfg.walkableClimb)) {
    return Fail("rasterise");
  }
  CompactHeightfield chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    return Fail("compact heightfield");
  }
  solid.reset();
  std::vector<float> obstacle_verts;
  for (const Polygon& obstacle : obstacles) {
    if (obstacle.size() < 3) continue;
    obstacle_verts.clear();
    for (const Vector2& p : obstacle) obstacle_verts.insert(obstacle_verts.end(), {p.x, 0.0f, p.y});
    rcMarkConvexPolyArea(&ctx, obstacle_verts.data(), static_cast<int>(obstacle.size()), -1.0f, 1.0f, RC_NULL_AREA,
                         *chf);
  }
  // Obstacles are marked first, so the erosion keeps agents off them as well.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Fail("erode");
  // The region step reads this distance field, so it has to come after the erosion and before the
  // regions.
  if (!rcBuildDistanceField(&ctx, *chf)) return Fail("distance field");
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return Fail("regions");
  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
    return Fail("contours");
  }
  PolyMesh mesh(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) return Fail("polygons");
  // Erosion or obstacles can use up the whole floor; that is an empty result, not a failed stage.
  if (mesh->npolys == 0) return nullptr;
  for (int i = 0; i < mesh->npolys; ++i) {
    if (mesh->areas[i] == RC_WALKABLE_AREA) mesh->flags[i] = kWalkableFlag;
  }

  dtNavMeshCreateParams params{};
  // These pointers borrow from `mesh`, which has to live until dtCreateNavMeshData has copied the
  // arrays into its own buffer.
  params.verts = mesh->verts;
  params.vertCount = mesh->nverts;
  params.polys = mesh->polys;
  params.polyAreas = mesh->areas;
  params.polyFlags = mesh->flags;
  params.polyCount = mesh->npolys;
  params.nvp = mesh->nvp;
  // The ground is flat: Detour makes the height detail from the polygons themselves.
  params.walkableHeight = static_cast<float>(cfg.walkableHeight) * cfg.ch;
  params.walkableRadius = static_cast<float>(cfg.walkableRadius) * cfg.cs;
  params.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
  rcVcopy(params.bmin, mesh->bmin);
  rcVcopy(params.bmax, mesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return Fail("Detour data");
  // DT_TILE_FREE_DATA hands the buffer to the mesh, which frees it with its tile.
  NavMeshPtr nav(dtAllocNavMesh());
  if (!nav || dtStatusFailed(nav->init(data, size, DT_TILE_FREE_DATA))) {
    // No mesh exists to own the buffer, so it is freed here.
    if (!nav) dtFree(data);
    return Fail("Detour mesh");
  }
  return nav;
}

}  // namespace zr
