/*
 * Carries a thrown body from launch to expiry. Enabling it resets the timer and the spawn flag,
 * the first physics step sets the velocity and clears the flag, and each update counts down and
 * turns the sprite. Derived classes choose the spin, whether to steer on every step, and what
 * Expire does.
 */
#include "weapons/super/super_projectile.hpp"

#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "weapons/hazards/hazard_blast.hpp"

namespace zr {

ZR_REGISTER_CLASS(SuperProjectile);

void SuperProjectile::Describe(Fields<SuperProjectile>& f) {
  f("m_speed", &SuperProjectile::m_speed);
  f("m_time_explosion", &SuperProjectile::m_time_explosion);
  f("m_explosion_force", &SuperProjectile::m_explosion_force);
  f("m_explosion_radius", &SuperProjectile::m_explosion_radius);
  f("m_sound_expl", &SuperProjectile::m_sound_expl);
  f("m_rb2d", &SuperProjectile::m_rb2d);
  f("m_left_cooldown", &SuperProjectile::m_left_cooldown, DumpOnly);
  f("m_is_spawn", &SuperProjectile::m_is_spawn, DumpOnly);
  f("m_sprite", &SuperProjectile::m_sprite);
}

void SuperProjectile::OnCreate() {
  if (!m_rb2d) m_rb2d.Reset(GetObject()->GetComponent<Rigidbody2D>());
  if (!m_sprite) m_sprite.Reset(GetObject()->Find("Sprite"));
}

void SuperProjectile::OnEnable() {
  // A pooled body comes back with its old values, so both are set again on each use.
  m_left_cooldown = m_time_explosion;
  m_is_spawn = true;
}

void SuperProjectile::OnFixedUpdate() {
  if (m_is_spawn || KeepsSteering()) {
    if (Rigidbody2D* body = m_rb2d.Get()) {
      // The speed is scaled by the step length, so it is not in units per second: 800 at a 0.02 s
      // step gives 16.
      body->SetVelocity(GetTransform().Right() * (m_speed * Time::FixedDeltaTime()));
    }
  }
  // Cleared even when there is no rigid body, or the projectile could never expire.
  m_is_spawn = false;
}

void SuperProjectile::OnUpdate() {
  m_left_cooldown -= Time::DeltaTime();
  if (m_left_cooldown <= 0.0f && !m_is_spawn) {
    Expire();
    // Expire may already have given the object back, so it is not touched again in this frame.
    return;
  }
  if (Object* sprite = m_sprite.Get()) sprite->GetTransform().Rotate(SpinSpeed() * Time::DeltaTime());
}

void SuperProjectile::SoundAndShake() const {
  HazardBlast::Show(GetTransform().Position(), 0.0f, nullptr, m_sound_expl);
}

void SuperProjectile::ReturnToPool() {
  // A contact and the timeout may both ask for the return; an inactive body is not handed back
  // twice.
  if (!IsActiveAndEnabled()) return;
  SimplePool::Despawn(GetObject());
}

}  // namespace zr
