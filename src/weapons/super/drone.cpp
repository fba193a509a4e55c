/*
 * Ties the shooting drone's countdown to its pool and passes the follow point on to its mover.
 * Enabling restarts the countdown, and each update advances it. DestroyDrone is reached from the
 * update when there is no "Hide" to play, otherwise from the animation event, for which it is
 * registered by name.
 */
#include "weapons/super/drone.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "weapons/super/ai_drone_move.hpp"

namespace zr {

ZR_REGISTER_CLASS(Drone);

void Drone::Describe(Fields<Drone>& f) {
  f("m_animator", &Drone::m_animator);
  f("m_ai_drone_move", &Drone::m_ai_drone_move);
  f("m_time_left", &Drone::m_time_left);
  f.Method("DestroyDrone", &Drone::DestroyDrone);
}

void Drone::OnCreate() {
  if (!m_animator) m_animator.Reset(GetObject()->GetComponent<Animator>());
  if (!m_ai_drone_move) m_ai_drone_move.Reset(GetObject()->GetComponent<AIDroneMove>());
}

// The appear state keeps the spelling the drone's animation has always had.
void Drone::OnEnable() { m_lifetime.Begin(m_time_left, m_animator.Get(), "Shoow"); }

void Drone::OnUpdate() {
  if (m_lifetime.Tick(Time::DeltaTime(), m_animator.Get())) DestroyDrone();
}

// Stores the point before switching the state; a drone without a mover ignores the call.
void Drone::SetTargetPlayer(Object* point) {
  if (AIDroneMove* mover = m_ai_drone_move.Get()) {
    mover->SetTargetPlayer(point);
    mover->MoveToPlayer();
  }
}

void Drone::DestroyDrone() { AllyLifetime::ReturnToPool(*this); }

}  // namespace zr
