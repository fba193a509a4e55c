/*
 * Gives the drone movers their shared steering: the agent is found on creation, configured on each
 * enable, and then directed by the calls a subclass makes every frame. Without an agent Follow and
 * FaceTravel do nothing, while Face still works because it changes just the scale.
 */
#include "weapons/super/drone_mover.hpp"

#include <cmath>

#include "platform/core/log.hpp"
#include "platform/data/fields.hpp"
#include "platform/nav/nav_mesh_agent.hpp"

namespace zr {

ZR_REGISTER_CLASS(DroneMover);

void DroneMover::Describe(Fields<DroneMover>& f) {
  f("m_eye_direction", &DroneMover::m_eye_direction);
  f("m_distance_stop", &DroneMover::m_distance_stop);
  f("m_speed_run", &DroneMover::m_speed_run);
}

void DroneMover::OnCreate() {
  m_agent.Reset(GetObject()->GetComponent<NavMeshAgent>());
  if (!m_agent) {
    Log::Warning(ClassName() + " on '" + GetObject()->Path() + "' has no NavMeshAgent; the drone stays put");
  }
}

void DroneMover::OnEnable() {
  NavMeshAgent* agent = m_agent.Get();
  if (!agent) return;
  agent->SetUpdateRotation(false);
  agent->SetUpdateUpAxis(false);
  agent->SetSpeed(m_speed_run);
  // Clears a stop that Follow may have left behind during an earlier stay.
  agent->SetStopped(false);
}

void DroneMover::Follow(const Object& point) {
  NavMeshAgent* agent = m_agent.Get();
  if (!agent) return;
  const Vector3 p = point.GetTransform().Position();
  const Vector2 destination{p.x, p.y};
  // Leaves before the distance test, so the stopped flag keeps its value while the path is
  // partial.
  if (agent->PathStatus() == NavMeshPathStatus::Partial) {
    agent->SetDestination(destination);
    return;
  }
  const Vector3 own = GetTransform().Position();
  if (Vector2::Distance({own.x, own.y}, destination) <= m_distance_stop) {
    agent->SetStopped(true);
    return;
  }
  agent->SetDestination(destination);
  agent->SetStopped(false);
}

void DroneMover::Face(bool right) {
  m_eye_direction = right ? EyeDir::RIGHT : EyeDir::LEFT;
  Transform& t = GetTransform();
  Vector3 scale = t.LocalScale();
  // Taking the absolute value first makes repeated calls harmless and keeps the size: -2 becomes 2
  // for right, and stays -2 for left.
  scale.x = right ? std::fabs(scale.x) : -std::fabs(scale.x);
  t.SetLocalScale(scale);
}

void DroneMover::FaceTravel() {
  const NavMeshAgent* agent = m_agent.Get();
  if (!agent) return;
  const Vector2 v = agent->Velocity();
  // A velocity of (0.03, 0.03) has a magnitude of about 0.042 and changes nothing, so a nearly
  // still drone does not flicker between sides.
  if (v.Magnitude() > kFacingSpeed) Face(v.x > 0.0f);
}

}  // namespace zr
