/*
 * Flies a projectile along its right direction and turns each contact into a hit on a receiver or
 * on scenery. Both physics callbacks meet in HandleContact, which filters the contact, plays the
 * sound and calls the virtual hit methods that derived kinds replace. The base class supplies the
 * lifetime, the packet and the return to the pool.
 */
#include "weapons/projectiles/bullet.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/collision2d.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(Bullet);

void Bullet::Describe(Fields<Bullet>& f) {
  DescribeFlight(f);
  f("m_is_reflection", &Bullet::m_is_reflection);
}

void Bullet::OnCreate() { m_rb2d.Reset(GetObject()->GetComponent<Rigidbody2D>()); }

void Bullet::OnUpdate() { ReturnWhenLifetimeIsOver(); }

void Bullet::OnFixedUpdate() {
  // A reflecting projectile is launched once and then bounces under physics alone.
  if (m_is_spawn || !IsReflection()) {
    // The body's velocity is m_speed times the fixed step, so with a step of 0.02 seconds the
    // default 12 gives 0.24. Changing the physics step therefore changes the flight speed too.
    if (Rigidbody2D* body = m_rb2d.Get())
      body->SetVelocity(GetTransform().Right() * (m_speed * Time::FixedDeltaTime()));
  }
  // Cleared only after the launch above: from here on a reflecting projectile keeps its own
  // velocity, and the lifetime may end the flight.
  m_is_spawn = false;
}

void Bullet::OnCollisionEnter(const Collision2D& collision) {
  if (collision.object) HandleContact(*collision.object, collision.collider, true);
}

void Bullet::OnTriggerEnter(Collider2D& other) { HandleContact(*other.GetObject(), &other, false); }

void Bullet::HandleContact(Object& other, const Collider2D* other_collider, bool solid) {
  // Contacts can still be reported after an earlier one has sent the projectile back; a disabled
  // one must not hit again.
  if (!IsActiveAndEnabled()) return;
  TakeDamage* receiver = ReceiverOf(&other);
  if (receiver) {
    if (IgnoresContact(other)) return;
    if (!solid && other_collider && IgnoresTriggerOn(*other_collider)) return;
    PlayHitSound(m_sound_body_shoot, solid ? 1.0f : 0.5f);
    OnHitReceiver(*receiver, other, solid);
  } else {
    PlayHitSound(m_sound_explosion, solid ? 0.5f : 1.0f);
    OnHitScenery(solid);
  }
}

void Bullet::OnHitReceiver(TakeDamage& receiver, Object& /*other*/, bool /*solid*/) {
  // Damage and effect come before destroy_bullet, because disabling drops the packet and the
  // effect is placed at the projectile's position.
  DeliverDamage(receiver);
  SpawnBodyEffect(receiver);
  destroy_bullet();
}

void Bullet::OnHitScenery(bool /*solid*/) {
  SpawnSceneryEffect();
  if (!IsReflection()) destroy_bullet();
}

// A solid hit sounds the body fully and the scenery softly; a trigger overlap the other
// way round. `share` scales the sound volume of the settings.
void Bullet::PlayHitSound(const std::string& sound, float share) {
  if (sound.empty()) return;
  if (SoundManager* sounds = SoundManager::Get()) {
    sounds->PlaySoundOneShoot(sound, Random::Range(0.8f, 1.0f), sounds->GetSoundVolume() * share);
  }
}

void Bullet::SpawnBodyEffect(const TakeDamage& receiver) {
  const int n = receiver.NuberBlood();
  // Blood numbers count from 1: with three entries, 1 picks the first and 3 the last, while 0 or 4
  // falls back to the body-hit effect. An empty entry within the range shows nothing and does not
  // fall back.
  const Object* effect = n > 0 && n <= static_cast<int>(m_list_blood_body.size()) ? m_list_blood_body[n - 1].Get()
                                                                                  : m_anim_body_explosion.Get();
  if (!effect) return;
  const Transform& t = GetTransform();
  SimplePool::Spawn(effect, t.Position(), t.Rotation());
}

void Bullet::SpawnSceneryEffect() {
  if (!m_anim_explosion) return;
  const Transform& t = GetTransform();
  SimplePool::Spawn(m_anim_explosion.Get(), t.Position(), t.Rotation());
}

}  // namespace zr
