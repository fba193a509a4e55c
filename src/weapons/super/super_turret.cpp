/*
 * Ties the shooting of its base class to a limited lifetime. Each enable begins the lifetime, each
 * update ticks it after the base has run, and the tick that reports the end sends the turret back
 * to the pool.
 */
#include "weapons/super/super_turret.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(SuperTurret);

void SuperTurret::Describe(Fields<SuperTurret>& f) {
  f.Base<AllyShooter>();
  f("m_time_left", &SuperTurret::m_time_left);
  f("m_animator", &SuperTurret::m_animator);
  f.Method("DestroySuperTurret", &SuperTurret::DestroySuperTurret);
}

void SuperTurret::OnCreate() {
  AllyShooter::OnCreate();
  if (!m_animator) m_animator.Reset(GetObject()->GetComponent<Animator>());
}

void SuperTurret::OnEnable() {
  AllyShooter::OnEnable();
  // Begun here and not in OnCreate, because a reused object is enabled again without being created
  // again.
  m_lifetime.Begin(m_time_left, m_animator.Get(), "Show");
}

void SuperTurret::OnUpdate() {
  AllyShooter::OnUpdate();
  if (m_lifetime.Tick(Time::DeltaTime(), m_animator.Get())) DestroySuperTurret();
}

void SuperTurret::DestroySuperTurret() { AllyLifetime::ReturnToPool(*this); }

}  // namespace zr
