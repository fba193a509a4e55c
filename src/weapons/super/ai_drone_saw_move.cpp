/*
 * Flies the saw drone at whatever object SetTarget last stored and turns it by its agent's
 * velocity. With no target the agent gets no new order.
 */
#include "weapons/super/ai_drone_saw_move.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(AIDroneSawMove);

void AIDroneSawMove::Describe(Fields<AIDroneSawMove>& f) {
  f.Base<DroneMover>();
  f("m_state", &AIDroneSawMove::m_state);
  f("m_target", &AIDroneSawMove::m_target);
}

// Replaces the base values of 1.0 and 5.0, so this mover goes closer to its target and flies
// faster.
AIDroneSawMove::AIDroneSawMove() {
  m_distance_stop = 0.2f;
  m_speed_run = 7.0f;
}

void AIDroneSawMove::OnEnable() {
  DroneMover::OnEnable();
  MoveToTarget();
}

void AIDroneSawMove::OnUpdate() {
  FaceTravel();
  const Object* target = m_target.Get();
  if (m_state == State::MOVE_TO_TARGET && target) Follow(*target);
}

}  // namespace zr
