/*
 * Steers an object over the navigation mesh by mirroring it as an agent in a Detour crowd.
 * SetDestination stores the goal, and RequestTarget snaps it to the mesh and passes it to the
 * crowd, at once or when JoinCrowd runs. Around each crowd update, BeforeCrowdUpdate reconciles
 * outside changes to the transform and decides on braking, then AfterCrowdUpdate copies the
 * simulated position back. m_crowd_index is negative while the agent is outside the crowd, and
 * m_seen_version tells its own transform writes from those of others. The game's x and y are
 * Detour's x and z.
 */
#include "platform/nav/nav_mesh_agent.hpp"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>

#include "platform/core/math_utils.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/nav/navigation.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace zr {
namespace {

// Destinations farther off the mesh than the snap tolerance are walked toward up to
// this far.
constexpr float kFarSnap = 1000.0f;

}  // namespace

// Only the tuning values are described. The path and stop state is left out, and OnEnable resets
// it.
void NavMeshAgent::Describe(Fields<NavMeshAgent>& f) {
  f("m_speed", &NavMeshAgent::m_speed);
  f("m_acceleration", &NavMeshAgent::m_acceleration);
  f("m_angular_speed", &NavMeshAgent::m_angular_speed);
  f("m_radius", &NavMeshAgent::m_radius);
  f("m_stopping_distance", &NavMeshAgent::m_stopping_distance);
  f("m_update_rotation", &NavMeshAgent::m_update_rotation);
  f("m_update_up_axis", &NavMeshAgent::m_update_up_axis);
}

bool NavMeshAgent::SetDestination(Vector2 destination) {
  m_destination = destination;
  m_has_destination = true;
  if (m_crowd_index < 0) {
    // Not in the crowd yet (the mesh is baked once the scene has loaded): the
    // destination is requested when it joins.
    return !m_navigation || !m_navigation->m_surfaces.empty() || m_navigation->HasMesh();
  }
  return RequestTarget();
}

// The goal must match exactly, and the planned corridor must end in the requested polygon within
// 0.001 units of the requested point (1e-6 squared). A partial, pending or off-mesh target gives
// false.
bool NavMeshAgent::IsHeadingFor(Vector2 destination) const {
  if (m_crowd_index < 0 || !m_has_destination || m_target_off_mesh || !(destination == m_destination)) return false;
  const dtCrowdAgent* ag = m_navigation->Crowd()->getAgent(m_crowd_index);
  return ag->targetState == DT_CROWDAGENT_TARGET_VALID && !ag->partial && ag->corridor.getPathCount() > 0 &&
         ag->corridor.getLastPoly() == ag->targetRef && dtVdist2DSqr(ag->corridor.getTarget(), ag->targetPos) < 1e-6f;
}

// The target stays in the crowd. FillParams turns the flag into a maximum speed of zero, so
// clearing it resumes the same path.
void NavMeshAgent::SetStopped(bool stopped) {
  m_is_stopped = stopped;
  ApplyParams();
}

void NavMeshAgent::ResetPath() {
  m_has_destination = false;
  m_target_off_mesh = false;
  m_path_status = NavMeshPathStatus::Complete;
  if (m_crowd_index >= 0) m_navigation->Crowd()->resetMoveTarget(m_crowd_index);
}

// The transform is written first because JoinCrowd reads the start position from it. Leaving and
// rejoining drops the old corridor, and JoinCrowd then requests the kept destination from the new
// place. Outside the crowd the object still moves, but the result is false.
bool NavMeshAgent::Warp(Vector2 position) {
  Transform& t = GetTransform();
  const Vector3 p = t.Position();
  t.SetPosition({position.x, position.y, p.z});
  if (m_crowd_index < 0) return false;
  LeaveCrowd();
  JoinCrowd();
  return IsOnNavMesh();
}

void NavMeshAgent::SetSpeed(float speed) {
  m_speed = speed;
  ApplyParams();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
  m_acceleration = acceleration;
  ApplyParams();
}

void NavMeshAgent::SetRadius(float radius) {
  m_radius = radius;
  ApplyParams();
}

// Needs no ApplyParams: BeforeCrowdUpdate compares against the current value at each update.
void NavMeshAgent::SetStoppingDistance(float distance) { m_stopping_distance = distance; }

Vector2 NavMeshAgent::Velocity() const {
  if (m_crowd_index < 0) return {};
  const dtCrowdAgent* ag = m_navigation->Crowd()->getAgent(m_crowd_index);
  return {ag->vel[0], ag->vel[2]};
}

// Adds up the legs between the corners the crowd has worked out. From (0,0) through (3,4) to an
// end at (3,10) that is 5 + 6 = 11.
float NavMeshAgent::RemainingDistance() const {
  if (!m_has_destination) return 0.0f;
  const Vector2 here = GetTransform().Position().XY();
  if (m_crowd_index < 0 || PathPending()) return Vector2::Distance(here, m_destination);
  const dtCrowdAgent* ag = m_navigation->Crowd()->getAgent(m_crowd_index);
  Vector2 at{ag->npos[0], ag->npos[2]};
  float total = 0.0f;
  for (int i = 0; i < ag->ncorners; ++i) {
    const Vector2 corner{ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 2]};
    total += Vector2::Distance(at, corner);
    at = corner;
  }
  // The crowd keeps only the next few corners. If the last one is not the end of the path, the
  // rest is taken as a straight line to the target, so the sum can fall short of the real walk.
  const bool reaches_end = ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
  if (!reaches_end) {
    const float* target = ag->corridor.getTarget();
    total += Vector2::Distance(at, {target[0], target[2]});
  }
  return total;
}

bool NavMeshAgent::PathPending() const {
  // A destination set before joining counts as pending, since it has yet to be requested.
  if (m_crowd_index < 0) return m_has_destination;
  const unsigned char state = m_navigation->Crowd()->getAgent(m_crowd_index)->targetState;
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::IsOnNavMesh() const {
  return m_crowd_index >= 0 && m_navigation->Crowd()->getAgent(m_crowd_index)->state != DT_CROWDAGENT_STATE_INVALID;
}

void NavMeshAgent::OnEnable() {
  // Every life starts moving and without a path, whatever the last one left behind.
  m_is_stopped = false;
  m_braking = false;
  m_has_destination = false;
  m_target_off_mesh = false;
  m_path_status = NavMeshPathStatus::Complete;
  // Until a destination is set, Destination() gives the place where the object was enabled.
  m_destination = GetTransform().Position().XY();
  Navigation::Current().Add(*this);
}

void NavMeshAgent::OnDisable() {
  if (m_navigation) m_navigation->Remove(*this);
}

void NavMeshAgent::FillParams(dtCrowdAgentParams& params) const {
  params = dtCrowdAgentParams{};
  // The clamped radius also feeds the two ranges below: 0.5 gives a query range of 6 and an
  // optimisation range of 15.
  params.radius = std::clamp(m_radius, 0.01f, Navigation::kMaxAgentRadius);
  params.height = 2.0f;
  params.maxAcceleration = std::max(m_acceleration, 0.0f);
  // Stopping and braking share one mechanism: with zero top speed the agent slows within its
  // acceleration and keeps its corridor.
  params.maxSpeed = (m_is_stopped || m_braking) ? 0.0f : std::max(m_speed, 0.0f);
  params.collisionQueryRange = params.radius * 12.0f;
  params.pathOptimizationRange = params.radius * 30.0f;
  // No separation steering: it acts over the whole query range and keeps agents
  // that stand near each other from ever reaching their destinations. Avoidance and
  // the crowd's collision pass keep them apart.
  params.updateFlags =
      DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
  params.obstacleAvoidanceType = 0;
  params.queryFilterType = 0;
}

void NavMeshAgent::ApplyParams() {
  // Nothing is lost outside the crowd, because JoinCrowd fills the parameters afresh from the
  // fields.
  if (m_crowd_index < 0) return;
  dtCrowdAgentParams params;
  FillParams(params);
  m_navigation->Crowd()->updateAgentParameters(m_crowd_index, &params);
}

void NavMeshAgent::JoinCrowd() {
  if (m_crowd_index >= 0 || !m_navigation) return;
  const Vector2 p = GetTransform().Position().XY();
  const float position[3] = {p.x, 0.0f, p.y};
  dtCrowdAgentParams params;
  FillParams(params);
  m_crowd_index = m_navigation->Join(*this, position, params);
  // Recording the version here keeps the position just used for joining from looking like a
  // teleport in BeforeCrowdUpdate.
  m_seen_version = GetTransform().Version();
  if (m_crowd_index >= 0 && m_has_destination) RequestTarget();
}

void NavMeshAgent::LeaveCrowd() {
  if (m_crowd_index < 0) return;
  if (dtCrowd* crowd = m_navigation->Crowd()) crowd->removeAgent(m_crowd_index);
  // The index is cleared even when there is no crowd left to remove the agent from, so later calls
  // take the outside-the-crowd path.
  m_crowd_index = -1;
}

// Must run only with a valid m_crowd_index, which both callers check. The destination is snapped
// with the normal tolerance first, then within kFarSnap; success on the second try marks the
// target off-mesh, and failure of both sets the status to Invalid.
bool NavMeshAgent::RequestTarget() {
  Navigation& nav = *m_navigation;
  Vector2 snapped;
  dtPolyRef ref = 0;
  bool off_mesh = false;
  if (!nav.Snap(m_destination, Navigation::kSnapTolerance, snapped, ref)) {
    if (!nav.Snap(m_destination, kFarSnap, snapped, ref)) {
      m_path_status = NavMeshPathStatus::Invalid;
      return false;
    }
    off_mesh = true;
  }
  const float target[3] = {snapped.x, 0.0f, snapped.y};
  dtCrowd* crowd = nav.Crowd();
  dtCrowdAgent* ag = crowd->getEditableAgent(m_crowd_index);
  // A chaser sets the player's position every frame: while the target only slides
  // over the surface, move the end of the corridor instead of planning anew.
  if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && !ag->partial && !off_mesh && !m_target_off_mesh &&
      ag->corridor.getPathCount() > 0 && ag->corridor.getLastPoly() == ag->targetRef) {
    // moveTargetPosition slides along the surface and can stop short at an edge. Only if the
    // corridor end lands within 0.001 units of the target is the slide accepted; otherwise a full
    // request follows.
    if (ag->corridor.moveTargetPosition(target, nav.Query(), crowd->getFilter(ag->params.queryFilterType)) &&
        dtVdist2DSqr(ag->corridor.getTarget(), target) < 1e-6f) {
      // The target reference and position must follow the moved corridor end, because IsHeadingFor
      // and AfterCrowdUpdate compare them with the corridor.
      ag->targetRef = ag->corridor.getLastPoly();
      dtVcopy(ag->targetPos, target);
      return true;
    }
  }
  m_target_off_mesh = off_mesh;
  return crowd->requestMoveTarget(m_crowd_index, ref, target);
}

void NavMeshAgent::BeforeCrowdUpdate() {
  if (m_crowd_index < 0) return;
  Transform& t = GetTransform();
  // A changed version means something other than the agent wrote the transform since the last
  // update. The branches sort that into a change in place, a physics move or a teleport.
  if (t.Version() != m_seen_version) {
    Rigidbody2D* rb = GetObject()->GetComponent<Rigidbody2D>();
    const float* npos = m_navigation->Crowd()->getAgent(m_crowd_index)->npos;
    const Vector3 p = t.Position();
    if (p.x == npos[0] && p.y == npos[2]) {
      // A turn, a mirror or a depth change where the agent stands is no teleport.
      m_seen_version = t.Version();
    } else if (rb && rb->WriteBackVersion() == t.Version()) {
      // The solver moved the body (a push, an explosion): the agent keeps its place,
      // and the body's speed would only fight it every step.
      rb->SetVelocity({});
    } else {
      LeaveCrowd();
      JoinCrowd();
      if (m_crowd_index < 0) return;
    }
  }
  bool braking = false;
  // Braking applies only to a complete path, so an agent on a partial one walks as near as it can.
  // With a stopping distance of 2, it brakes at 1.9 remaining and is released at 2.1 if the target
  // moves away.
  if (m_stopping_distance > 0.0f && m_has_destination && !PathPending() &&
      m_path_status == NavMeshPathStatus::Complete) {
    braking = RemainingDistance() <= m_stopping_distance;
  }
  if (braking != m_braking) {
    m_braking = braking;
    ApplyParams();
  }
}

void NavMeshAgent::AfterCrowdUpdate(float dt) {
  if (m_crowd_index < 0) return;
  const dtCrowdAgent* ag = m_navigation->Crowd()->getAgent(m_crowd_index);
  if (m_has_destination) {
    // While a request is pending neither branch applies, so the status of the previous path
    // stands.
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
      const bool partial = ag->partial || ag->corridor.getLastPoly() != ag->targetRef || m_target_off_mesh;
      m_path_status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    } else if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
      m_path_status = NavMeshPathStatus::Partial;
    }
  }
  // An agent that is not on the mesh has no usable simulated position, so the object is left where
  // it is.
  if (ag->state == DT_CROWDAGENT_STATE_INVALID) return;
  Transform& t = GetTransform();
  const Vector3 current = t.Position();
  const Vector3 next{ag->npos[0], ag->npos[2], m_update_up_axis ? 0.0f : current.z};
  if (next.x != current.x || next.y != current.y || next.z != current.z) t.SetPosition(next);
  // Near standstill the velocity has no reliable direction, so the object keeps its rotation.
  if (m_update_rotation && dtVlen(ag->vel) > 0.01f) {
    // Degrees counterclockwise from +x: a velocity along +y gives 90. The turn per update is
    // limited, so 120 degrees per second over 0.02 s allows 2.4 degrees.
    const float heading = std::atan2(ag->vel[2], ag->vel[0]) * math::kRadToDeg;
    t.SetRotation(math::MoveTowardsAngle(t.Rotation(), heading, m_angular_speed * dt));
  }
  // Taken after both writes, so the next BeforeCrowdUpdate does not mistake them for a teleport.
  m_seen_version = t.Version();
}

ZR_REGISTER_CLASS(NavMeshAgent);

}  // namespace zr
