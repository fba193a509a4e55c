/*
 * Sets the frame rate on creation and the music on start, then stays until go_to_main_menu is
 * called from outside.
 */
#include "level/story/logo_script.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/saved_game.hpp"
#include "platform/core/engine.hpp"
#include "platform/data/fields.hpp"
#include "platform/services/platform_services.hpp"

namespace zr {

ZR_REGISTER_CLASS(LogoScript);

void LogoScript::Describe(Fields<LogoScript>& f) {
  f("m_music", &LogoScript::m_music);
  // Registered by name so that the scene can call it; renaming the string breaks that call.
  f.Method("go_to_main_menu", &LogoScript::go_to_main_menu);
}

void LogoScript::OnCreate() { PlatformServices::SetTargetFrameRate(kFrameRate); }

void LogoScript::OnStart() {
  SoundManager* sounds = SoundManager::Get();
  if (!sounds) return;
  sounds->SetFadeSpeed(kMusicFadeSpeed);
  if (!m_music.empty()) sounds->PlayMusic(m_music, true);
}

void LogoScript::go_to_main_menu() {
  // One start per pass through the logo, however often the scene calls it.
  if (m_leaving) return;
  // Set before the count, so two calls raise a count of 4 to 5, not 6.
  m_leaving = true;
  SavedGame::SetGameStartCount(SavedGame::GameStartCount() + 1);
  Engine::Current().RequestSceneLoad("menu");
}

}  // namespace zr
