/*
 * Plays one named clip through SoundManager when a collider leaves the zone, with the saved sound
 * setting read once, at creation.
 */
#include "audio/trigger_sound_exit_from_collider.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/saved_game.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(TriggerSoundExitFromCollider);

void TriggerSoundExitFromCollider::Describe(Fields<TriggerSoundExitFromCollider>& f) {
  f("m_sound", &TriggerSoundExitFromCollider::m_sound);
  f("m_is_sound", &TriggerSoundExitFromCollider::m_is_sound);
}

void TriggerSoundExitFromCollider::OnCreate() {
  // Only clears the flag, so a zone already set silent stays silent with sound on.
  if (!SavedGame::IsSoundOn()) m_is_sound = false;
}

void TriggerSoundExitFromCollider::OnTriggerExit(Collider2D& /*other*/) {
  if (!m_is_sound) return;
  // Get() gives none while the game quits; an exit then plays nothing.
  if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySound(m_sound, 1.0f);
}

}  // namespace zr
