/*
 * Sets the shooting drone's facing and then its movement each frame, from two independent sources:
 * the gunner's aim point decides the facing, the follow point alone the destination, so the drone
 * can fly one way and look another. Enabling prepares the agent before the state changes to
 * MOVE_TO_PLAYER.
 */
#include "weapons/super/ai_drone_move.hpp"

#include "platform/data/fields.hpp"
#include "weapons/super/simple_drone_shooter.hpp"

namespace zr {

ZR_REGISTER_CLASS(AIDroneMove);

void AIDroneMove::Describe(Fields<AIDroneMove>& f) {
  f.Base<DroneMover>();
  f("m_state", &AIDroneMove::m_state);
  f("m_target_player", &AIDroneMove::m_target_player);
  f("m_simple_drone_shooter", &AIDroneMove::m_simple_drone_shooter);
}

void AIDroneMove::OnCreate() {
  DroneMover::OnCreate();
  if (!m_simple_drone_shooter) m_simple_drone_shooter.Reset(GetObject()->GetComponent<SimpleDroneShooter>());
}

void AIDroneMove::OnEnable() {
  DroneMover::OnEnable();
  MoveToPlayer();
}

void AIDroneMove::OnUpdate() {
  const SimpleDroneShooter* shooter = m_simple_drone_shooter.Get();
  if (const Object* enemy = shooter ? shooter->Target() : nullptr) {
    Face(enemy->GetTransform().Position().x > GetTransform().Position().x);
  } else {
    // Reached without an enemy and also without a gunner component.
    FaceTravel();
  }
  const Object* point = m_target_player.Get();
  if (m_state == State::MOVE_TO_PLAYER && point) Follow(*point);
}

}  // namespace zr
