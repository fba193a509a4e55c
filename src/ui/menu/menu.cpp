/*
 * Runs the menu scene, from filling in missing weapon slots to requesting the scene that leads to
 * the chosen level. OnCreate finds the panels by path and loads texts, OnEnable ties the panels'
 * events to the Show methods, and OnStart fades in and opens the main panel. The usual way through
 * is main menu, player mode, level choice, then LoadLevel, which records the level and leaves by a
 * fade. A panel that was not found stays an empty reference, which is checked before each use.
 */
#include "ui/menu/menu.hpp"

#include <functional>

#include "audio/sound_manager.hpp"
#include "foundations/saved_game.hpp"
#include "localisation/language_game.hpp"
#include "localisation/language_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/services/platform_services.hpp"
#include "services/app_analytics.hpp"
#include "shared/progress/next_load_scene.hpp"
#include "ui/menu/control_scheme_setting.hpp"
#include "ui/menu/panel_credit.hpp"
#include "ui/menu/panel_go_vornel_games.hpp"
#include "ui/menu/panel_main_menu.hpp"
#include "ui/menu/panel_select_language.hpp"
#include "ui/menu/panel_select_level.hpp"
#include "ui/menu/panel_select_player_mode.hpp"
#include "ui/menu/panel_settings.hpp"
#include "ui/menu/scene_part.hpp"
#include "ui/panels/fade_image.hpp"
#include "ui/panels/scene_fade.hpp"

namespace zr {

ZR_REGISTER_CLASS(menu);

namespace {

// Only OnStart asks this, to decide on a log entry; a language not listed gives false.
bool SpeaksWithoutConsentForm(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Russian:
    case SystemLanguage::Indonesian:
    case SystemLanguage::Vietnamese:
    case SystemLanguage::Ukrainian:
    case SystemLanguage::Korean:
    case SystemLanguage::Japanese:
    case SystemLanguage::Chinese:
    case SystemLanguage::Turkish:
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::Hindi:
    case SystemLanguage::Thai:
    case SystemLanguage::Arabic: return true;
    default: return false;
  }
}

}  // namespace

void menu::Describe(Fields<menu>& f) { f("m_music", &menu::m_music); }

void menu::CheckWeapons(Constants::TypePlayer pl_type) {
  bool written = false;
  for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) {
    // A slot that already has a weapon is skipped whole, so its saved ammunition is not refilled
    // on each visit to the menu.
    if (SavedGame::WeaponNameSlot(pl_type, slot)) continue;
    // The slot number is also the index here, so kDefaultSlots needs an entry for every slot below
    // MAX_WEAPONS.
    const SavedGame::DefaultSlot& def = SavedGame::kDefaultSlots[slot];
    SavedGame::SetWeaponNameSlot(pl_type, slot, def.weapon);
    SavedState::SetInt(SavedGame::PlayerKey(pl_type, def.ammo_key), def.ammo);
    written = true;
  }
  if (written) SavedState::Flush();
}

// The whole name is compared, so "level_10" does not count as "level_1" and gets
// "SelectCharacter".
const char* menu::SceneBefore(std::string_view level) {
  if (level == "level_1") return "Comics_1";
  if (level == "level_3") return "Comics_2";
  return "SelectCharacter";
}

void menu::OnCreate() {
  Object& root = *GetObject();
  // The paths have to match the object names in the scene, odd spellings included.
  m_fade_image.Reset(ScenePart<FadeImage>(root, "Canvas/Fade", "menu"));
  m_panel_main_menu.Reset(ScenePart<PanelMainMenu>(root, "Canvas/PanelMainMenu", "menu"));
  m_panel_select_player_mode.Reset(ScenePart<PanelSelectPlayerMode>(root, "Canvas/PanelSelectPlayerMode", "menu"));
  m_panel_settings.Reset(ScenePart<PanelSettings>(root, "Canvas/PanelSettings", "menu"));
  m_panel_go_vornel.Reset(ScenePart<PanelGoVornelGames>(root, "Canvas/PanelGoZIZEZIRIZUZIV", "menu"));
  m_panel_select_level.Reset(ScenePart<PanelSelectLevel>(root, "Canvas/PanelSelectLevel", "menu"));
  m_panel_language.Reset(ScenePart<PanelSelectLanguage>(root, "Canvas/PanelSelectLanguage", "menu"));
  m_panel_credit.Reset(ScenePart<PanelCredit>(root, "Canvas/PanelCredit", "menu"));

  // Both players are prepared here, before a player mode is chosen.
  CheckWeapons(Constants::TypePlayer::PLAYERONE);
  CheckWeapons(Constants::TypePlayer::PLAYERTWO);

  LanguageGame::Get();
  if (LanguageManager* manager = LanguageManager::Get()) {
    manager->LoadMenu();
    manager->LoadSelectPlayer();
    manager->LoadLevelUI();
    manager->LoadCongratulation();
  }
}

// Every handler added here is removed in OnDisable with the same object and method. Keep the two
// lists in step, or switching the menu off and on would leave a handler registered twice.
void menu::OnEnable() {
  if (PanelMainMenu* p = m_panel_main_menu.Get()) {
    p->OnClickSettings.Add(this, &menu::ShowSettings);
    p->OnClickSelectLevel.Add(this, &menu::ShowModePlayer);
    p->OnClickShowVornelPanel.Add(this, &menu::ShowPanelGoToVornel);
  }
  if (PanelSelectPlayerMode* p = m_panel_select_player_mode.Get()) {
    p->OnClickBack.Add(this, &menu::ShowMenu);
    p->OnClickSelectPlayer.Add(this, &menu::SelectPlayerMode);
  }
  if (PanelSettings* p = m_panel_settings.Get()) {
    p->OnClickBack.Add(this, &menu::ShowMenu);
    p->OnClickLanguage.Add(this, &menu::ShowLanguage);
    p->OnClickButtonCredit.Add(this, &menu::ShowCredit);
  }
  if (PanelGoVornelGames* p = m_panel_go_vornel.Get()) p->OnClickBack.Add(this, &menu::ShowMenu);
  if (PanelSelectLevel* p = m_panel_select_level.Get()) {
    // Back from the level choice leads to the player mode panel, one step up, not to the main
    // menu.
    p->OnClickBack.Add(this, &menu::ShowModePlayer);
    p->OnLoadLevel.Add(this, &menu::LoadLevel);
  }
}

void menu::OnDisable() {
  if (PanelMainMenu* p = m_panel_main_menu.Get()) {
    p->OnClickSettings.Remove(this, &menu::ShowSettings);
    p->OnClickSelectLevel.Remove(this, &menu::ShowModePlayer);
    p->OnClickShowVornelPanel.Remove(this, &menu::ShowPanelGoToVornel);
  }
  if (PanelSelectPlayerMode* p = m_panel_select_player_mode.Get()) {
    p->OnClickBack.Remove(this, &menu::ShowMenu);
    p->OnClickSelectPlayer.Remove(this, &menu::SelectPlayerMode);
  }
  if (PanelSettings* p = m_panel_settings.Get()) {
    p->OnClickBack.Remove(this, &menu::ShowMenu);
    p->OnClickLanguage.Remove(this, &menu::ShowLanguage);
    p->OnClickButtonCredit.Remove(this, &menu::ShowCredit);
  }
  if (PanelGoVornelGames* p = m_panel_go_vornel.Get()) p->OnClickBack.Remove(this, &menu::ShowMenu);
  if (PanelSelectLevel* p = m_panel_select_level.Get()) {
    p->OnClickBack.Remove(this, &menu::ShowModePlayer);
    p->OnLoadLevel.Remove(this, &menu::LoadLevel);
  }
}

// Uses the references that OnCreate filled, so it has to run after it.
void menu::OnStart() {
  SceneFade::In(m_fade_image.Get());
  ShowMenu();
  if (!m_music.empty()) {
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlayMusic(m_music, true);
  }
  if (SavedGame::ConsentResult() == 0 && SpeaksWithoutConsentForm(PlatformServices::DeviceLanguage())) {
    Log::Info("No ES");
  }
  // The player's control scheme, or the machine's own.
  ControlSchemeSetting::Apply();
  if (AppAnalytics* analytics = AppAnalytics::Instance()) analytics->LogEvent("Menu");
}

void menu::LoadLevel(std::string level) {
  // The fade takes time, and a second choice during it would start another fade and scene request.
  // The flag is not set back, as the first choice already leaves the menu.
  if (m_loading) return;
  m_loading = true;
  // The fade can call this after LoadLevel has returned, so the level name is captured by value.
  auto go = [level] {
    // The level is recorded before the scene is requested, because the scene opened next is not
    // the level itself. For "level_3" the record holds "level_3" while "Comics_2" opens; for
    // "level_2" it is "SelectCharacter" that opens.
    if (NextLoadScene* next = NextLoadScene::Get()) next->SetNextScene(level);
    Engine::Current().RequestSceneLoad(SceneBefore(level));
  };
  SceneFade::Out(m_fade_image.Get(), go);
}

void menu::ShowMenu() {
  if (m_panel_main_menu) m_panel_main_menu->ShowPanel(nullptr);
}

void menu::ShowSettings() {
  if (m_panel_settings) m_panel_settings->ShowPanel(nullptr);
}

void menu::ShowPanelGoToVornel() {
  if (m_panel_go_vornel) m_panel_go_vornel->ShowPanel(nullptr);
}

// Reached from both sides: forward from the main menu and back from the level choice.
void menu::ShowModePlayer() {
  if (m_panel_select_player_mode) m_panel_select_player_mode->ShowPanel(nullptr);
}

// The handler gets no argument, so whichever mode was picked, the level choice opens next.
void menu::SelectPlayerMode() {
  if (m_panel_select_level) m_panel_select_level->ShowPanel();
}

// The callback comes from the settings panel's event and is handed on; the menu itself does not
// run it.
void menu::ShowLanguage(std::function<void()> callback) {
  if (m_panel_language) m_panel_language->ShowPanel(std::move(callback));
}

void menu::ShowCredit() {
  if (m_panel_credit) m_panel_credit->ShowPanel();
}

}  // namespace zr
