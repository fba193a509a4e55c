/*
 * Hands the buff to the first player that touches the pickup, plays the sound, spawns the shine
 * and returns the pickup to its pool. Pooled objects are reused, so OnEnable has to clear the used
 * flag.
 */
#include "player/buff_effect.hpp"

#include "audio/sound_manager.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "player/buff.hpp"
#include "player/buff_manager.hpp"

namespace zr {

ZR_REGISTER_CLASS(BuffEffect);

void BuffEffect::OnEnable() { m_is_activate = false; }

void BuffEffect::OnTriggerEnter(Collider2D& other) {
  Object* toucher = other.GetObject();
  if (!toucher || !toucher->CompareTag("Player") || m_is_activate) return;
  // Set before anything else happens, so a second touch arriving before the pickup is gone can't
  // add the buff twice.
  m_is_activate = true;
  BuffManager* manager = toucher->GetComponent<BuffManager>();
  if (!manager) return;
  manager->AddBuff(m_buff);
  if (!m_sound.empty()) {
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySound(m_sound, Random::Range(0.5f, 1.0f));
  }
  // Spawned before the despawn, while the pickup's own position still marks the spot.
  if (m_shine) SimplePool::Spawn(m_shine.Get(), GetTransform().Position());
  SimplePool::Despawn(GetObject());
}

void BuffEffect::destroy_object() { SimplePool::Despawn(GetObject()); }

void BuffEffect::Describe(Fields<BuffEffect>& f) {
  f("m_buff", &BuffEffect::m_buff);
  f("m_sound", &BuffEffect::m_sound);
  f("m_is_activate", &BuffEffect::m_is_activate, DumpOnly);
  f("m_shine", &BuffEffect::m_shine);
  f.Method("destroy_object", &BuffEffect::destroy_object);
}

}  // namespace zr
