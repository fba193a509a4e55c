/*
 * Passes the scene's track to the SoundManager at start, after OnCreate has let the saved music
 * switch turn it off.
 */
#include "audio/music_in_scene.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/saved_game.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(MusicInScene);

void MusicInScene::Describe(Fields<MusicInScene>& f) {
  f("m_music", &MusicInScene::m_music);
  f("m_is_music", &MusicInScene::m_is_music);
  f.Method("PlayeMusic", &MusicInScene::PlayeMusic);
}

void MusicInScene::OnCreate() {
  SoundManager::Get();
  if (!SavedGame::IsMusicOn()) m_is_music = false;
}

void MusicInScene::OnStart() { PlayeMusic(); }

void MusicInScene::PlayeMusic() {
  SoundManager* manager = SoundManager::Get();
  if (!manager) return;
  if (!m_is_music) {
    // Only the switch stops the music; an empty track name leaves whatever is playing alone.
    manager->StopCurrentMusic();
  } else if (!m_music.empty()) {
    manager->PlayMusic(m_music, true);
  }
}

}  // namespace zr
