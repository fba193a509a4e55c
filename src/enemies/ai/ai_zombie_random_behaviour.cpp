/*
 * Moves a zombie at random in a decide-then-wait rhythm. OnUpdate spends a cooldown and then takes
 * one decision: an idle zombie tries one random point, a moving one tests whether its walk is
 * over. TryRandomPoint sets the destination, the agent's path and IN_MOVE together, so the arrival
 * test measures against the point the agent was given.
 */
#include "enemies/ai/ai_zombie_random_behaviour.hpp"

#include "foundations/get_layer_mask.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/singleton.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "platform/physics/physics2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(AIZombieRandomBehaviour);

void AIZombieRandomBehaviour::Describe(Fields<AIZombieRandomBehaviour>& f) {
  f("m_state_move", &AIZombieRandomBehaviour::m_state_move, DumpOnly);
  f("m_colldown_update", &AIZombieRandomBehaviour::m_colldown_update);
  f("m_time_update", &AIZombieRandomBehaviour::m_time_update);
  f("m_radius_find_point", &AIZombieRandomBehaviour::m_radius_find_point);
  f("m_radius", &AIZombieRandomBehaviour::m_radius);
  f("m_speed_walk", &AIZombieRandomBehaviour::m_speed_walk);
  f("m_destionation", &AIZombieRandomBehaviour::m_destionation, DumpOnly);
}

void AIZombieRandomBehaviour::OnCreate() { m_nav_mesh_agent.Reset(GetObject()->GetComponent<NavMeshAgent>()); }

void AIZombieRandomBehaviour::OnEnable() {
  if (NavMeshAgent* agent = m_nav_mesh_agent.Get()) agent->SetSpeed(m_speed_walk);
  m_state_move = StateMove::IDLE;
}

void AIZombieRandomBehaviour::OnUpdate() {
  // The frame that uses up the cooldown still returns, so the decision falls on the following
  // frame.
  if (m_colldown_update > 0.0f) {
    m_colldown_update -= Time::DeltaTime();
    return;
  }
  m_colldown_update = m_time_update;
  const NavMeshAgent* agent = m_nav_mesh_agent.Get();
  if (!agent) return;
  if (m_state_move == StateMove::IDLE) {
    TryRandomPoint();
    return;
  }
  const bool arrived = Vector2::Distance(GetTransform().Position().XY(), m_destionation.XY()) <= kArrivalDistance;
  // A partial path ends short of its goal, so the distance might never drop to 0.2; without this
  // test the zombie would stay IN_MOVE.
  if (arrived || agent->PathStatus() == NavMeshPathStatus::Partial) m_state_move = StateMove::IDLE;
}

void AIZombieRandomBehaviour::TryRandomPoint() {
  const Vector2 position = GetTransform().Position().XY();
  // The offsets fill a square, not a circle: with a radius of 8 a corner lies about 11.3 away.
  const Vector2 candidate = position + Vector2{Random::Range(-m_radius_find_point, m_radius_find_point),
                                               Random::Range(-m_radius_find_point, m_radius_find_point)};
  const Vector2 to_candidate = candidate - position;
  const int default_mask = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetDefault());
  for (const RaycastHit2D& hit : Physics2D::CircleCastAll(position, m_radius, to_candidate.Normalized(),
                                                          to_candidate.Magnitude(), default_mask)) {
    if (!hit.is_trigger) return;  // a wall in the way: try again at the next tick
  }
  m_destionation = {candidate.x, candidate.y, 0.0f};
  // Needs no null test here, because OnUpdate returns before this call when there is no agent.
  m_nav_mesh_agent->SetDestination(candidate);
  m_state_move = StateMove::IN_MOVE;
}

}  // namespace zr
