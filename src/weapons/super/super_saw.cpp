/*
 * Sorts a flying saw's contacts into bodies, which carry a TakeDamage, and scenery, which does
 * not. Bodies get damage, a sound and blood; scenery gets a sound and an effect. Neither ends the
 * flight, which is left to the base's timer and Expire. Effects appear at the saw's own position,
 * not at the contact point.
 */
#include "weapons/super/super_saw.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/collision2d.hpp"

namespace zr {
namespace {

void PlayOneShot(const std::string& sound, float volume) {
  if (sound.empty()) return;
  if (SoundManager* sounds = SoundManager::Get()) {
    // The share multiplies the player's sound setting: a setting of 0.8 with a share of 0.5 plays
    // at 0.4. The random pitch keeps quick repeated hits from sounding alike.
    sounds->PlaySoundOneShoot(sound, Random::Range(0.8f, 1.0f), sounds->GetSoundVolume() * volume);
  }
}

}  // namespace

ZR_REGISTER_CLASS(SuperSaw);

void SuperSaw::Describe(Fields<SuperSaw>& f) {
  f.Base<SuperProjectile>();
  f("m_only_triggers", &SuperSaw::m_only_triggers);
  f("m_sound_explosion", &SuperSaw::m_sound_explosion);
  f("m_sound_body_shoot", &SuperSaw::m_sound_body_shoot);
  f("m_anim_explosion", &SuperSaw::m_anim_explosion);
  f("m_anim_explosion_2", &SuperSaw::m_anim_explosion_2);
  f("m_anim_body_explosion", &SuperSaw::m_anim_body_explosion);
  f("m_list_blood_body", &SuperSaw::m_list_blood_body);
  f("m_damage_box", &SuperSaw::m_damage_box);
  f("m_is_reflection", &SuperSaw::m_is_reflection);
}

SuperSaw::SuperSaw() { m_speed = 800.0f; }

void SuperSaw::Expire() {
  SoundAndShake();
  // Expiry has its own effect, separate from the one used on scenery.
  SpawnAtSaw(m_anim_explosion_2.Get());
  ReturnToPool();
}

void SuperSaw::OnCollisionEnter(const Collision2D& collision) {
  // Contacts may still arrive after the saw has gone back to the pool in the same step.
  if (!IsActiveAndEnabled() || !collision.object) return;
  if (TakeDamage* receiver = collision.object->GetComponent<TakeDamage>()) {
    HitBody(*receiver, 1.0f);
  } else {
    HitScenery(0.5f);
  }
}

void SuperSaw::OnTriggerEnter(Collider2D& other) {
  if (!IsActiveAndEnabled()) return;
  if (TakeDamage* receiver = other.GetObject()->GetComponent<TakeDamage>()) {
    // A body's solid collider is cut by the collision rule, not a second time here.
    if (m_only_triggers && !other.IsTrigger()) return;
    HitBody(*receiver, 0.5f);
  } else {
    HitScenery(1.0f);
  }
}

void SuperSaw::HitBody(TakeDamage& receiver, float volume) {
  // Blood number and sound first: the hit may take the body out of play.
  const int n = receiver.NuberBlood();
  receiver.Damage(m_damage_box);
  PlayOneShot(m_sound_body_shoot, volume);
  // Blood numbers count from 1: with three entries, 2 picks index 1, while 0, 4 or an empty entry
  // falls back to the general body effect. The range tests come first so that the list is never
  // read out of bounds.
  const bool has_blood = n > 0 && n <= static_cast<int>(m_list_blood_body.size()) && m_list_blood_body[n - 1];
  SpawnAtSaw(has_blood ? m_list_blood_body[n - 1].Get() : m_anim_body_explosion.Get());
}

void SuperSaw::HitScenery(float volume) {
  PlayOneShot(m_sound_explosion, volume);
  SpawnAtSaw(m_anim_explosion.Get());
}

void SuperSaw::SpawnAtSaw(const Object* effect) const {
  // Effects are optional, so callers pass an unset one without checking.
  if (!effect) return;
  const Transform& t = GetTransform();
  SimplePool::Spawn(effect, t.Position(), t.Rotation());
}

}  // namespace zr
