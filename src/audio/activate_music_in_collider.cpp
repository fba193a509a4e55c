/*
 * Waits for an object tagged Player to enter the trigger, asks the SoundManager to loop the named
 * track, and despawns its own object.
 */
#include "audio/activate_music_in_collider.hpp"

#include "audio/sound_manager.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/collider2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(ActivateMusicInCollider);

void ActivateMusicInCollider::Describe(Fields<ActivateMusicInCollider>& f) {
  f("m_music", &ActivateMusicInCollider::m_music);
  f("m_is_activate", &ActivateMusicInCollider::m_is_activate);
  f.Method("destroy_object", &ActivateMusicInCollider::destroy_object);
}

void ActivateMusicInCollider::OnEnable() { m_is_activate = false; }

// The zone despawns even when the track name is empty or there is no SoundManager; only the music
// is skipped then.
void ActivateMusicInCollider::OnTriggerEnter(Collider2D& other) {
  Object* toucher = other.GetObject();
  if (!toucher || !toucher->CompareTag("Player") || m_is_activate) return;
  if (!m_music.empty()) {
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlayMusic(m_music, true);
  }
  SimplePool::Despawn(GetObject());
}

void ActivateMusicInCollider::destroy_object() { SimplePool::Despawn(GetObject()); }

}  // namespace zr
