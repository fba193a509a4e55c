/*
 * Walks a character to a scene point on request and goes back to waiting when the walk ends.
 * MoveToPoint stores the point and switches the state; MoveStep does nothing until then, and ends
 * the walk on arrival, when the point or the agent is gone, or where a partial path runs out.
 */
#include "enemies/npc/special_nps_move.hpp"

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/nav/nav_mesh_agent.hpp"

namespace zr {

ZR_REGISTER_CLASS(SpecialNPSMove);

void SpecialNPSMove::Describe(Fields<SpecialNPSMove>& f) {
  f.Base<AbstractNpsMove>();
  f("m_state", &SpecialNPSMove::m_state, DumpOnly);
  f("m_target_point", &SpecialNPSMove::m_target_point, DumpOnly);
}

void SpecialNPSMove::OnEnable() {
  AbstractNpsMove::OnEnable();
  m_target_point.Reset(nullptr);
  m_state = State::WAIT;
}

void SpecialNPSMove::MoveToPoint(Object* target_point) {
  if (!target_point) {
    Log::Warning("SpecialNPSMove on '" + GetObject()->Path() + "' was sent to no point");
    return;
  }
  // A second order during a walk replaces the first, since the state is not checked here.
  m_target_point.Reset(target_point);
  m_state = State::MOVE_TO_POINT;
}

void SpecialNPSMove::MoveStep() {
  if (m_state != State::MOVE_TO_POINT) return;
  const Object* point = m_target_point.Get();
  NavMeshAgent* agent = m_nav_mesh_agent.Get();
  if (!point || !agent) {
    m_state = State::WAIT;
    return;
  }
  // Until the path is computed, its status and remaining distance do not describe this walk, so
  // neither end check may run.
  if (agent->PathPending()) return;
  if (ApproachOrStop(point->GetTransform().Position().XY())) {
    m_state = State::WAIT;
    return;
  }
  // A point off the walkable ground: it walks as near as it gets, then waits there, so
  // a scene that waits for it goes on.
  if (agent->PathStatus() == NavMeshPathStatus::Partial && agent->HasPath() && agent->RemainingDistance() < 0.05f &&
      agent->Velocity().Magnitude() < kFacingSpeed) {
    Log::Info("SpecialNPSMove on '" + GetObject()->Path() + "' cannot reach '" + point->Name() + "' and waits nearby");
    agent->SetStopped(true);
    m_state = State::WAIT;
  }
}

}  // namespace zr
