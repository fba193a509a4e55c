/*
 * Keeps the registered surfaces and agents, bakes the surfaces into one mesh and moves the agents
 * over it in a Detour crowd. A surface coming or going only sets a dirty flag; the bake itself
 * happens at scene load or in the next navigation phase, so several changes cost one bake. Each
 * bake replaces mesh and crowd together, with the agents taken out before and put back after. The
 * point and path queries snap their start onto the mesh first, and swap axes: game (x, y) is
 * Detour (x, 0, z).
 */
#include "platform/nav/navigation.hpp"

#include <DetourNavMesh.h>

#include <algorithm>
#include <cstring>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "platform/nav/nav_mesh_surface2d.hpp"

namespace zr {

Navigation::Navigation() : m_query(dtAllocNavMeshQuery()) {}

Navigation::~Navigation() {
  // Agents can outlive the module, so their links to it are cut here. Their slots need no separate
  // release, as the whole crowd is freed next.
  for (NavMeshAgent* agent : m_agents) {
    agent->m_crowd_index = -1;
    agent->m_navigation = nullptr;
  }
  dtFreeCrowd(m_crowd);
  dtFreeNavMeshQuery(m_query);
}

Navigation& Navigation::Current() { return Engine::Current().Module<Navigation>(); }

void Navigation::Add(NavMeshSurface2D& surface) {
  if (std::find(m_surfaces.begin(), m_surfaces.end(), &surface) == m_surfaces.end()) m_surfaces.push_back(&surface);
  m_dirty = true;
}

void Navigation::Remove(NavMeshSurface2D& surface) {
  std::erase(m_surfaces, &surface);
  m_dirty = true;
}

void Navigation::Add(NavMeshAgent& agent) {
  if (std::find(m_agents.begin(), m_agents.end(), &agent) == m_agents.end()) m_agents.push_back(&agent);
  agent.m_navigation = this;
  if (m_crowd) agent.JoinCrowd();
}

void Navigation::Remove(NavMeshAgent& agent) {
  agent.LeaveCrowd();
  std::erase(m_agents, &agent);
}

void Navigation::OnSceneLoaded() { EnsureBaked(); }

void Navigation::EnsureBaked() {
  if (m_dirty) Bake();
}

bool Navigation::Bake() {
  // Cleared before the work, so a bake that fails is not repeated every frame but waits for the
  // next change.
  m_dirty = false;
  // Slots belong to the old crowd and the crowd points into the old mesh, hence the order: agents,
  // crowd, mesh.
  for (NavMeshAgent* agent : m_agents) agent->LeaveCrowd();
  dtFreeCrowd(m_crowd);
  m_crowd = nullptr;
  m_mesh.reset();
  if (m_surfaces.empty()) return false;
  std::vector<NavMeshBuilder::Polygon> walkable;
  std::vector<NavMeshBuilder::Polygon> obstacles;
  for (const NavMeshSurface2D* surface : m_surfaces) {
    walkable.push_back(surface->WorldOutline());
    surface->CollectObstacles(obstacles);
  }
  // One mesh has one voxel size and one agent radius: those of the surface registered first.
  m_mesh = NavMeshBuilder::Build(walkable, obstacles, m_surfaces.front()->Settings());
  if (!m_mesh) {
    Log::Warning("Navigation: the walkable areas leave nothing to walk on");
    return false;
  }
  m_query->init(m_mesh.get(), kQueryNodes);
  BuildCrowd(m_capacity);
  for (NavMeshAgent* agent : m_agents) agent->JoinCrowd();
  return true;
}

void Navigation::BuildCrowd(int capacity) {
  dtFreeCrowd(m_crowd);
  m_capacity = capacity;
  m_crowd = dtAllocCrowd();
  m_crowd->init(capacity, kMaxAgentRadius, m_mesh.get());
  // Medium quality local avoidance: enough for hordes through doors, cheap for 200.
  dtObstacleAvoidanceParams params;
  // Starts from Detour's defaults for preset 0, so only the four values below differ.
  std::memcpy(&params, m_crowd->getObstacleAvoidanceParams(0), sizeof(params));
  params.velBias = 0.5f;
  params.adaptiveDivs = 5;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 2;
  m_crowd->setObstacleAvoidanceParams(0, &params);
}

int Navigation::Join(NavMeshAgent& agent, const float* position, const dtCrowdAgentParams& params) {
  if (!m_crowd) return -1;
  int index = m_crowd->addAgent(position, &params);
  // With 128 slots taken, the 129th agent gets -1 here and the crowd is rebuilt with 256.
  // `m_capacity` keeps the larger size for later bakes.
  if (index >= 0) return index;
  // Full: a crowd twice the size, with everybody else put back where they stand.
  for (NavMeshAgent* other : m_agents) {
    if (other != &agent) other->LeaveCrowd();
  }
  BuildCrowd(m_capacity * 2);
  for (NavMeshAgent* other : m_agents) {
    if (other != &agent) other->JoinCrowd();
  }
  return m_crowd->addAgent(position, &params);
}

bool Navigation::Snap(Vector2 point, float tolerance, Vector2& snapped, dtPolyRef& ref) const {
  ref = 0;
  // After a failed bake the query object is still bound to the freed mesh; this check keeps the
  // queries below from using it.
  if (!m_mesh) return false;
  const float center[3] = {point.x, 0.0f, point.y};
  // Half sizes of a box, not a radius: with a tolerance of 2, a mesh corner 2 away on both axes,
  // about 2.83 in all, is still found.
  const float extents[3] = {tolerance, 1.0f, tolerance};
  float nearest[3];
  dtQueryFilter filter;
  // Finding nothing in the box is a success for Detour, so the reference is tested as well.
  if (dtStatusFailed(m_query->findNearestPoly(center, extents, &filter, &ref, nearest)) || !ref) return false;
  snapped = {nearest[0], nearest[2]};
  return true;
}

bool Navigation::WalkToward(Vector2 from, Vector2 to, Vector2& landed) const {
  Vector2 start;
  dtPolyRef ref = 0;
  if (!Snap(from, kSnapTolerance, start, ref)) return false;
  const float a[3] = {start.x, 0.0f, start.y};
  const float b[3] = {to.x, 0.0f, to.y};
  float end[3];
  dtPolyRef visited[64];
  int count = 0;
  dtQueryFilter filter;
  if (dtStatusFailed(m_query->moveAlongSurface(ref, a, b, &filter, end, visited, &count, 64))) return false;
  landed = {end[0], end[2]};
  return true;
}

bool Navigation::Reachable(Vector2 from, Vector2 to) const {
  Vector2 a, b;
  dtPolyRef ra = 0, rb = 0;
  if (!Snap(from, kSnapTolerance, a, ra) || !Snap(to, kSnapTolerance, b, rb)) return false;
  const float pa[3] = {a.x, 0.0f, a.y};
  const float pb[3] = {b.x, 0.0f, b.y};
  dtQueryFilter filter;
  std::vector<dtPolyRef> path(1024);
  int count = 0;
  const dtStatus status =
      m_query->findPath(ra, rb, pa, pb, &filter, path.data(), &count, static_cast<int>(path.size()));
  // For an unreachable goal findPath still succeeds, with a path to the nearest polygon it got to;
  // only a last polygon equal to `rb` means arrival. A route over 1024 polygons is cut short and
  // counts as unreachable.
  return dtStatusSucceed(status) && count > 0 && path[static_cast<std::size_t>(count - 1)] == rb;
}

std::vector<Vector2> Navigation::FindPath(Vector2 from, Vector2 to) const {
  Vector2 a, b;
  dtPolyRef ra = 0, rb = 0;
  if (!Snap(from, kSnapTolerance, a, ra) || !Snap(to, kSnapTolerance, b, rb)) return {};
  const float pa[3] = {a.x, 0.0f, a.y};
  const float pb[3] = {b.x, 0.0f, b.y};
  dtQueryFilter filter;
  std::vector<dtPolyRef> polys(1024);
  int count = 0;
  dtStatus status = m_query->findPath(ra, rb, pa, pb, &filter, polys.data(), &count, static_cast<int>(polys.size()));
  if (!dtStatusSucceed(status) || count == 0 || polys[static_cast<std::size_t>(count - 1)] != rb) return {};
  std::vector<float> corners(polys.size() * 3);
  int corner_count = 0;
  status = m_query->findStraightPath(pa, pb, polys.data(), count, corners.data(), nullptr, nullptr, &corner_count,
                                     static_cast<int>(polys.size()));
  if (!dtStatusSucceed(status)) return {};
  std::vector<Vector2> path;
  for (int i = 0; i < corner_count; ++i) {
    // Corners are packed as x, height, z: corner 2 has its x at index 6 and its z at index 8.
    path.push_back({corners[static_cast<std::size_t>(i) * 3], corners[static_cast<std::size_t>(i) * 3 + 2]});
  }
  return path;
}

void Navigation::OnNavigation(float dt) {
  EnsureBaked();
  if (!m_crowd || dt <= 0.0f) return;
  // Agents may leave the crowd from their callbacks' consequences; iterate a copy.
  const std::vector<NavMeshAgent*> agents = m_agents;
  for (NavMeshAgent* agent : agents) agent->BeforeCrowdUpdate();
  // All agents hand in their teleports and braking before this one step and read results after it,
  // so the two loops cannot be merged.
  m_crowd->update(dt, nullptr);
  for (NavMeshAgent* agent : agents) agent->AfterCrowdUpdate(dt);
}

}  // namespace zr
