/*
 * Flies like a plain projectile but answers a contact with an area blast. Collisions and accepted
 * trigger overlaps both lead to Explode, which deals the damage, adds shake, sound and effect, and
 * returns the object to the pool. The base class provides the lifetime, the packet and the blast
 * itself; a ball whose lifetime runs out goes back without exploding.
 */
#include "weapons/projectiles/cannon_ball.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/collision2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "weapons/hazards/hazard_blast.hpp"

namespace zr {

ZR_REGISTER_CLASS(CannonBall);

void CannonBall::Describe(Fields<CannonBall>& f) {
  f.Base<AbstractBullet>();
  f("m_speed", &CannonBall::m_speed);
  f("m_anim_explosion", &CannonBall::m_anim_explosion);
  f("m_sound_explosion", &CannonBall::m_sound_explosion);
  f("m_is_camera_shake", &CannonBall::m_is_camera_shake);
  f("m_is_reflection", &CannonBall::m_is_reflection);
  f("m_explosion_force", &CannonBall::m_explosion_force);
  f("m_explosion_radius", &CannonBall::m_explosion_radius);
}

void CannonBall::OnCreate() { m_rb2d.Reset(GetObject()->GetComponent<Rigidbody2D>()); }

void CannonBall::OnUpdate() { ReturnWhenLifetimeIsOver(); }

void CannonBall::OnFixedUpdate() {
  // A reflecting ball gets its velocity only until the first physics step has cleared m_is_spawn;
  // the others have it set again in every step, which overrides any deflection.
  if (m_is_spawn || !m_is_reflection) {
    if (Rigidbody2D* body = m_rb2d.Get())
      body->SetVelocity(GetTransform().Right() * (m_speed * Time::FixedDeltaTime()));
  }
  m_is_spawn = false;
}

void CannonBall::OnCollisionEnter(const Collision2D& /*collision*/) {
  if (IsActiveAndEnabled()) Explode();
}

void CannonBall::OnTriggerEnter(Collider2D& other) {
  if (IsActiveAndEnabled() && !IgnoresTriggerOn(other)) Explode();
}

void CannonBall::Explode() {
  // Nothing is spared, because the object touched gets no separate direct damage and has to be
  // hurt by the blast. This must precede destroy_bullet, which leads to the packet being dropped.
  BlastAround(m_explosion_force, m_explosion_radius, nullptr);
  const Transform& t = GetTransform();
  if (m_is_camera_shake) Messenger::Broadcast(GameEvents::SHAKE, HazardBlast::kShakeDuration, HazardBlast::kShakePower);
  if (!m_sound_explosion.empty()) {
    if (SoundManager* sounds = SoundManager::Get())
      sounds->PlaySoundOneShoot(m_sound_explosion, Random::Range(0.8f, 1.0f), 0.5f);
  }
  if (m_anim_explosion) SimplePool::Spawn(m_anim_explosion.Get(), t.Position(), t.Rotation());
  destroy_bullet();
}

}  // namespace zr
