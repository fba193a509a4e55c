#pragma once

// The raw side of the level benchmarks: kinematic circles on Box2D that follow a
// Detour crowd, with no engine layer in between, so a run shows our overhead.
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <box2d/box2d.h>

#include <vector>

#include "platform/core/vector2.hpp"
#include "platform/nav/navigation.hpp"

namespace zr {

class RawChase {
 public:
  RawChase(dtNavMesh* mesh, int capacity, float max_speed, float max_acceleration)
      : m_query(dtAllocNavMeshQuery()), m_crowd(dtAllocCrowd()) {
    m_query->init(mesh, Navigation::kQueryNodes);
    m_crowd->init(capacity, Navigation::kMaxAgentRadius, mesh);
    // The engine's avoidance settings, not Detour's heavier defaults.
    dtObstacleAvoidanceParams avoidance = *m_crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    m_crowd->setObstacleAvoidanceParams(0, &avoidance);
    m_params.radius = kRadius;
    m_params.height = 2.0f;
    m_params.maxAcceleration = max_acceleration;
    m_params.maxSpeed = max_speed;
    m_params.collisionQueryRange = kRadius * 12.0f;
    m_params.pathOptimizationRange = kRadius * 30.0f;
    m_params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
  }
  ~RawChase() {
    dtFreeCrowd(m_crowd);
    dtFreeNavMeshQuery(m_query);
  }
  RawChase(const RawChase&) = delete;
  RawChase& operator=(const RawChase&) = delete;

  // An agent at `start` heading for `goal`, with its kinematic circle in `world`.
  void AddChaser(b2World& world, Vector2 start, Vector2 goal) {
    b2BodyDef def;
    def.type = b2_kinematicBody;
    def.position = {start.x, start.y};
    b2CircleShape circle;
    circle.m_radius = kRadius;
    b2Body* body = world.CreateBody(&def);
    body->CreateFixture(&circle, 0.0f);
    m_bodies.push_back(body);

    const float pos[3] = {start.x, 0.0f, start.y};
    const int index = m_crowd->addAgent(pos, &m_params);
    const float target[3] = {goal.x, 0.0f, goal.y};
    const float extents[3] = {2.0f, 1.0f, 2.0f};
    dtPolyRef ref = 0;
    float nearest[3];
    m_query->findNearestPoly(target, extents, &m_filter, &ref, nearest);
    m_crowd->requestMoveTarget(index, ref, nearest);
  }

  // One step: bodies take the agents' places, the world steps, the crowd moves on.
  void Step(b2World& world, float dt) {
    for (std::size_t i = 0; i < m_bodies.size(); ++i) {
      const float* p = m_crowd->getAgent(static_cast<int>(i))->npos;
      m_bodies[i]->SetTransform({p[0], p[2]}, 0.0f);
    }
    world.Step(dt, 8, 3);
    m_crowd->update(dt, nullptr);
  }

 private:
  static constexpr float kRadius = 0.4f;
  dtNavMeshQuery* m_query;
  dtCrowd* m_crowd;
  dtCrowdAgentParams m_params{};
  dtQueryFilter m_filter;
  std::vector<b2Body*> m_bodies;
};

}  // namespace zr
