/*
 * Runs one level from its opening fade to the change of scene. OnCreate finds the panels, buttons
 * and camera rigs and arranges them for one or two players, and OnStart fades in and shows the
 * mission. While enabled it turns game messages and panel events into its own calls: a death leads
 * to a respawn offer or to game over, and a win to saved progress, a banner and the next scene.
 * The two death flags and the win flag decide between these paths. Scene loads requested here go
 * through the fade when there is one.
 */
#include "level/flow/level_manager.hpp"

#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "level/flow/text_brifing.hpp"
#include "localisation/language_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/button.hpp"
#include "services/ads_manager.hpp"
#include "services/app_analytics.hpp"
#include "shared/progress/level_number.hpp"
#include "shared/progress/next_load_scene.hpp"
#include "ui/panels/fade_image.hpp"
#include "ui/panels/panel_boost.hpp"
#include "ui/panels/panel_game_over.hpp"
#include "ui/panels/panel_pause.hpp"
#include "ui/panels/panel_respawn_player.hpp"
#include "ui/panels/panel_safe_money.hpp"
#include "ui/panels/panel_weapon_take_ok.hpp"

namespace zr {

ZR_REGISTER_CLASS(LevelManager);

namespace {

using TypeLanguage = LanguageManager::TypeLanguage;

// Gives null both when nothing lies at the path and when the object there lacks the component, so
// callers test a single result.
template <class T>
T* FindOn(const Object& root, const char* path) {
  Object* o = root.Find(path);
  return o ? o->GetComponent<T>() : nullptr;
}

// Accepts a null rig, so the result of a failed tag search can be passed straight in.
Camera* RigCamera(Object* rig) {
  Object* cam = rig ? rig->Find("Pivot/Main Camera") : nullptr;
  return cam ? cam->GetComponent<Camera>() : nullptr;
}

// Only the width changes; the left edge, bottom and height stay as the camera has them, so which
// half of the screen a view fills depends on its existing rectangle.
void SetHalfWidth(Camera* cam) {
  if (!cam) return;
  Camera::ViewportRect r = cam->Rect();
  r.width = 0.5f;
  cam->SetRect(r);
}

// The rigs may be parts of the level's own tree, which is still switching on while the
// controller is created, so the tree is searched as well as the active scene.
Object* FindInTree(Object& root, std::string_view tag) {
  // Depth first, with the root itself tested before its children; the first match in that order
  // wins.
  if (root.CompareTag(tag)) return &root;
  for (Object* child : root.Children()) {
    if (Object* found = FindInTree(*child, tag)) return found;
  }
  return nullptr;
}

Object* FindTagged(Object& root, std::string_view tag) {
  if (Object* found = Engine::Current().FindWithTag(tag)) return found;
  return FindInTree(root, tag);
}

void SetActive(Object* o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

// The last-level test comes first, so it would win over the special case for level 2. Below
// kLastLevel, level 2 gives "Comics_2" and level 3 gives "SelectCharacter".
std::string LevelManager::SceneAfterWin(int level) {
  if (level >= kLastLevel) return "Congratulation";
  if (level == 2) return "Comics_2";
  return "SelectCharacter";
}

// Level 4 gives "level_5". There is no upper limit here, so the last level also yields a following
// name.
std::string LevelManager::NextLevelScene(int level) { return "level_" + std::to_string(level + 1); }

// The order matters: the panels, buttons and rigs must be found before the two layout steps, which
// work on the stored references.
void LevelManager::OnCreate() {
  FindSceneObjects();
  const std::string& scene = Engine::Current().ActiveScene().Name();
  m_number_curr_scene = LevelNumberFromName(scene);
  if (LanguageManager* language = LanguageManager::Get()) {
    language->LoadLevel(scene);
    // The interface table is loaded only if it is not there yet, while the level's own table is
    // loaded on each entry.
    if (!language->LevelUI()) language->LoadLevelUI();
  }
  m_camera_control_1.Reset(FindTagged(*GetObject(), "Cam_1"));
  m_camera_control_2.Reset(FindTagged(*GetObject(), "Cam_2"));
  // The ordinary pause button is wired here in both modes; the two-player buttons are wired in
  // LayOutScreen, once it is known which one is shown.
  if (Button* pause = m_button_pause.Get()) pause->OnClick().Add(this, &LevelManager::ShowPause);
  LayOutCameras();
  LayOutScreen();
}

// An object that is not found leaves its reference empty, and the methods using these references
// test them first. A level may therefore omit panels; only a missing game-over panel or fade is
// logged here.
void LevelManager::FindSceneObjects() {
  const Object& root = *GetObject();
  m_panel_game_over.Reset(FindOn<PanelGameOver>(root, "Canvas/PanelGameOver"));
  m_panel_pause.Reset(FindOn<PanelPause>(root, "Canvas/PanelPause"));
  m_text_brifing.Reset(FindOn<TextBrifing>(root, "Canvas/TextBrifing"));
  m_panel_weapon_take_ok.Reset(FindOn<PanelWeaponTakeOk>(root, "Canvas/PanelWeaponTakeOk"));
  m_panel_safe_money.Reset(FindOn<PanelSafeMoney>(root, "Canvas/PanelSafeMoney"));
  m_panel_boost.Reset(FindOn<PanelBoost>(root, "Canvas/PanelBoost"));
  m_fade.Reset(FindOn<FadeImage>(root, "Canvas/Fade"));
  m_button_pause.Reset(FindOn<Button>(root, "Canvas/ButtonPause"));
  m_button_pause_two_players_mobile.Reset(FindOn<Button>(root, "Canvas/ButtonPauseTwoPlayerMobile"));
  m_button_pause_two_players_pc.Reset(FindOn<Button>(root, "Canvas/ButtonPauseTwoPlayerPc"));
  m_panel_respawn_player_one.Reset(FindOn<PanelRespawnPlayer>(root, "Canvas/PanelRespawnPlayerOne"));
  m_panel_respawn_player_two.Reset(FindOn<PanelRespawnPlayer>(root, "Canvas/PanelRespawnPlayerTwo"));
  m_panel_player_one.Reset(root.Find("Canvas/PanelPlayerOne"));
  m_panel_player_two.Reset(root.Find("Canvas/PanelPlayerTwo"));
  m_panel_player_two_pc.Reset(root.Find("Canvas/PanelPlayerTwoPC"));
  if (!m_panel_game_over) Log::Warning("LevelManager: no game-over panel at \"Canvas/PanelGameOver\"");
  if (!m_fade) Log::Warning("LevelManager: no fade at \"Canvas/Fade\"; scenes change without fading");
}

// With one player the second rig is switched off and the first camera keeps its full rectangle.
// With two players the first view is halved on either kind of device, and its rotation then
// depends on the device.
void LevelManager::LayOutCameras() {
  Camera* cam_1 = RigCamera(m_camera_control_1.Get());
  if (!Constants::IS_TWO_PLAYER) {
    SetActive(m_camera_control_2.Get(), false);
    return;
  }
  if (!m_camera_control_2) Log::Warning("LevelManager: a two-player level needs a camera rig tagged \"Cam_2\"");
  SetHalfWidth(cam_1);
  if (Constants::DEVICE == Constants::Device::MOBILE) {
    // The phone is held sideways between the players: each view lies a quarter turn.
    if (cam_1) cam_1->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    return;
  }
  // The angles are cleared explicitly so that both views stand upright whatever rotation the scene
  // gave them.
  if (cam_1) cam_1->GetTransform().SetLocalEulerAngles({});
  if (Camera* cam_2 = RigCamera(m_camera_control_2.Get())) {
    SetHalfWidth(cam_2);
    cam_2->GetTransform().SetLocalEulerAngles({});
  }
}

// Leaves at most one of the three player panels on: the single one, the two-player one on mobile,
// or the two-player PC one otherwise. The pause buttons follow the same choice.
void LevelManager::LayOutScreen() {
  if (!Constants::IS_TWO_PLAYER) {
    SetActive(m_panel_player_one.Get(), true);
    SetActive(m_panel_player_two.Get(), false);
    SetActive(m_panel_player_two_pc.Get(), false);
    if (m_panel_respawn_player_one) m_panel_respawn_player_one->GetObject()->SetActive(false);
    if (m_panel_respawn_player_two) m_panel_respawn_player_two->GetObject()->SetActive(false);
    if (m_button_pause_two_players_mobile) m_button_pause_two_players_mobile->GetObject()->SetActive(false);
    if (m_button_pause_two_players_pc) m_button_pause_two_players_pc->GetObject()->SetActive(false);
    return;
  }
  SetActive(m_panel_player_one.Get(), false);
  const bool mobile = Constants::DEVICE == Constants::Device::MOBILE;
  SetActive(m_panel_player_two.Get(), mobile);
  SetActive(m_panel_player_two_pc.Get(), !mobile);
  Button* shown = mobile ? m_button_pause_two_players_mobile.Get() : m_button_pause_two_players_pc.Get();
  Button* hidden = mobile ? m_button_pause_two_players_pc.Get() : m_button_pause_two_players_mobile.Get();
  // Off mobile the sliding part of each respawn panel is turned upright; on mobile it keeps the
  // rotation set in the scene.
  if (!mobile) {
    for (PanelRespawnPlayer* panel : {m_panel_respawn_player_one.Get(), m_panel_respawn_player_two.Get()}) {
      if (Object* slide = panel ? panel->GetObject()->Find("Panel") : nullptr)
        slide->GetTransform().SetLocalEulerAngles({});
    }
  }
  if (shown) {
    shown->GetObject()->SetActive(true);
    // Only the visible button gets the handler, so one press opens the pause panel once.
    shown->OnClick().Add(this, &LevelManager::ShowPause);
  }
  if (hidden) hidden->GetObject()->SetActive(false);
  if (m_button_pause) m_button_pause->GetObject()->SetActive(false);
}

void LevelManager::OnStart() {
  Constants::IS_BLOCK_CONTROLL = false;
  // Tried again for the case where no language manager existed yet in OnCreate. It must come
  // before ShowMission, which reads its texts from this table.
  if (LanguageManager* language = LanguageManager::Get(); language && !language->LevelUI()) language->LoadLevelUI();
  if (FadeImage* fade = m_fade.Get()) {
    // The screen is made black first so that the fade has something to clear. The mission waits
    // for the fade's callback, and the reference is tested there because this object may be gone
    // by then.
    fade->Black();
    fade->SetFade(false, [self = Ref<LevelManager>(this)] {
      if (self) self->ShowMission();
    });
  } else {
    ShowMission();
  }
  Messenger::Broadcast(GameEvents::SCENE_ENTERED);
  ADS_manager::Instance();
  m_is_next_level = false;
  if (AppAnalytics* analytics = AppAnalytics::Instance()) analytics->LogEvent(Engine::Current().ActiveScene().Name());
}

// The scene number is joined to the translated word: with "MISSION", level 3 shows "MISSION-3".
// Without a boost panel no mission is announced.
void LevelManager::ShowMission() {
  PanelBoost* boost = m_panel_boost.Get();
  if (!boost) return;
  const std::string mission =
      LanguageManager::Text(TypeLanguage::LEVEL_UI, "8", "MISSION") + "-" + std::to_string(m_number_curr_scene);
  boost->Show(mission, LanguageManager::Text(TypeLanguage::LEVEL_UI, "9", "KILL ALL ENEMY"), nullptr);
}

// Each subscription here has its counterpart in OnDisable with the same event and method; add or
// remove them in pairs, or a disabled controller would go on receiving events.
void LevelManager::OnEnable() {
  Messenger::AddListener(GameEvents::LOAD_SCENE, this, &LevelManager::LoadScene);
  Messenger::AddListener(GameEvents::DESTROY_PLAYER, this, &LevelManager::DestroyPlayer);
  Messenger::AddListener(GameEvents::NEXT_LEVEL, this, &LevelManager::NextLevel);
  Messenger::AddListener(GameEvents::PANEL_WEAPON_TAKE_OK, this, &LevelManager::WeaponTake);
  Messenger::AddListener(GameEvents::PANEL_SAFE_MONEY, this, &LevelManager::SafeMoneyTake);
  Messenger::AddListener(GameEvents::RESET_LIFE, this, &LevelManager::ResetLife);
  // These events belong to the panel classes and not to one panel, so they can be subscribed to
  // even when the level has no such panel.
  PanelGameOver::OnRestart->Add(this, &LevelManager::OnRestart);
  PanelGameOver::OnToMenu->Add(this, &LevelManager::LoadMenu);
  PanelPause::OnToMenu->Add(this, &LevelManager::LoadMenu);
  PanelPause::OnRestart->Add(this, &LevelManager::OnRestart);
}

void LevelManager::OnDisable() {
  Messenger::RemoveListener(GameEvents::LOAD_SCENE, this, &LevelManager::LoadScene);
  Messenger::RemoveListener(GameEvents::DESTROY_PLAYER, this, &LevelManager::DestroyPlayer);
  Messenger::RemoveListener(GameEvents::NEXT_LEVEL, this, &LevelManager::NextLevel);
  Messenger::RemoveListener(GameEvents::PANEL_WEAPON_TAKE_OK, this, &LevelManager::WeaponTake);
  Messenger::RemoveListener(GameEvents::PANEL_SAFE_MONEY, this, &LevelManager::SafeMoneyTake);
  Messenger::RemoveListener(GameEvents::RESET_LIFE, this, &LevelManager::ResetLife);
  PanelGameOver::OnRestart->Remove(this, &LevelManager::OnRestart);
  PanelGameOver::OnToMenu->Remove(this, &LevelManager::LoadMenu);
  PanelPause::OnToMenu->Remove(this, &LevelManager::LoadMenu);
  PanelPause::OnRestart->Remove(this, &LevelManager::OnRestart);
}

void LevelManager::OnUpdate() {
  PanelPause* pause = m_panel_pause.Get();
  // A player who lost the controller finds the game paused, once play runs again.
  if (Input::PadInUseLost()) m_pause_for_pad = true;
  // The loss is remembered in a flag because it may happen while time is slowed or the panel is
  // already open. The flag stays set until neither holds, and then the panel opens once.
  if (m_pause_for_pad && pause && Time::TimeScale() >= 1.0f && !pause->isActivePanel()) {
    m_pause_for_pad = false;
    pause->ShowPanel(nullptr);
    return;
  }
  // Counts down the pause between two accepted presses of Escape. With m_time_escape at 0.5, a
  // press is ignored until half a second of delta time has been subtracted.
  m_stop_escape -= Time::DeltaTime();
  if (m_stop_escape > 0.0f) return;
  // Escape only opens the panel here; while it is open the key is left alone and the countdown is
  // not restarted.
  if (!Input::GetKeyDown(Key::Escape) || !pause || pause->isActivePanel()) return;
  m_stop_escape = m_time_escape;
  pause->ShowPanel(nullptr);
}

void LevelManager::ShowPause() {
  if (PanelPause* pause = m_panel_pause.Get()) pause->ShowPanel(nullptr);
}

// Any value other than PLAYERTWO is answered with the first player's flag.
bool LevelManager::IsDeadPlayer(TypePlayer type_player) const {
  return type_player == TypePlayer::PLAYERTWO ? m_is_dead_player_2 : m_is_dead_player_1;
}

// The flag is set before any early return, so IsDeadPlayer is right even after a win. With two
// players, the first death makes the flags differ and shows that player's respawn panel; the
// second makes them equal, hides any open offer and goes on to game over. With one player, a death
// goes straight to game over.
void LevelManager::DestroyPlayer(TypePlayer type_player) {
  if (type_player == TypePlayer::PLAYERTWO) m_is_dead_player_2 = true;
  if (type_player == TypePlayer::PLAYERONE) m_is_dead_player_1 = true;
  // A won level cannot be lost.
  if (m_is_next_level) return;
  if (Constants::IS_TWO_PLAYER) {
    if (m_is_dead_player_1 != m_is_dead_player_2) {
      PanelRespawnPlayer* panel =
          m_is_dead_player_1 ? m_panel_respawn_player_one.Get() : m_panel_respawn_player_two.Get();
      if (panel) panel->Show(nullptr);
      return;
    }
    // Equal flags can also mean that both players are alive, which is no reason to end the game.
    if (!m_is_dead_player_1) return;
    for (PanelRespawnPlayer* panel : {m_panel_respawn_player_one.Get(), m_panel_respawn_player_two.Get()}) {
      if (panel && panel->isActivePanel()) panel->HidePanel(nullptr);
    }
  }
  // Stopping earlier routines restarts the delay, so repeated deaths leave one pending game over.
  // This would also stop LevelComplete, which is why the win test has to come first.
  StopAllRoutines();
  StartRoutine(GameOver());
}

Routine LevelManager::GameOver() {
  co_await Wait(kGameOverDelay);
  Log::Info("Game over in " + Engine::Current().ActiveScene().Name());
  if (PanelGameOver* panel = m_panel_game_over.Get()) panel->ShowPanel(nullptr);
}

// The flag is cleared before the broadcast so that a listener asking IsDeadPlayer already sees the
// player alive. Any value other than PLAYERONE clears the second player's flag.
void LevelManager::ResetLife(TypePlayer type_player) {
  if (type_player == TypePlayer::PLAYERONE) {
    m_is_dead_player_1 = false;
  } else {
    m_is_dead_player_2 = false;
  }
  Messenger::Broadcast(GameEvents::RESTART_LIFE, type_player);
}

void LevelManager::OnRestart() { LoadScene(Engine::Current().ActiveScene().Name()); }

void LevelManager::LoadMenu() { LoadScene("menu"); }

void LevelManager::LoadScene(std::string name) {
  Log::Info("Leaving " + Engine::Current().ActiveScene().Name() + " for " + name);
  // The name is captured by value because the fade may call this after LoadScene has returned.
  // Time scale is global, so it is set back to 1 here, or a scene left from a pause could start
  // frozen.
  auto load = [name] {
    Time::SetTimeScale(1.0f);
    Engine::Current().RequestSceneLoad(name);
  };
  if (FadeImage* fade = m_fade.Get()) {
    fade->SetFade(true, load);
  } else {
    load();
  }
}

void LevelManager::NextLevel() {
  // A second goal reaching its end changes nothing.
  if (m_is_next_level) return;
  // Set before anything else, this flag blocks a second win and makes DestroyPlayer ignore later
  // deaths during the banner and fade.
  m_is_next_level = true;
  Log::Info("Level " + std::to_string(m_number_curr_scene) + " complete");
  StoreProgress();
  auto complete = [self = Ref<LevelManager>(this)] {
    if (self) self->StartRoutine(self->LevelComplete());
  };
  if (TextBrifing* banner = m_text_brifing.Get()) {
    banner->ShowText("", complete);
  } else {
    complete();
  }
}

// Written in the frame of the win: a game closed or killed during the banner or on the
// way to the next scene keeps it.
void LevelManager::StoreProgress() const {
  const int level = m_number_curr_scene;
  // Only the level the save currently stands at moves it forward. With progress 7, winning level 7
  // stores 8, while replaying level 3 changes nothing.
  if (SavedGame::ProgressLevel() != level) return;
  SavedGame::SetProgressLevel(level + 1);
  // A failed write is logged and does not hold up the win; a store that is not open is not
  // flushed.
  if (SavedState::Store().IsOpen() && !SavedState::Flush()) Log::Error("LevelManager: the progress could not be saved");
}

// The level number is copied to a local so that the callback handed to the fade does not depend on
// this object still existing.
Routine LevelManager::LevelComplete() {
  const int level = m_number_curr_scene;
  co_await Wait(kBeforeFadeOut);
  auto next = [level] {
    // The scene loaded next is an intermediate one, so the level to play after it is recorded
    // first. After level 2, for example, the record holds "level_3" while "Comics_2" is loaded.
    if (NextLoadScene* record = NextLoadScene::Get()) record->SetNextScene(NextLevelScene(level));
    Time::SetTimeScale(1.0f);
    Engine::Current().RequestSceneLoad(SceneAfterWin(level));
  };
  if (FadeImage* fade = m_fade.Get()) {
    fade->SetFade(true, next);
  } else {
    next();
  }
}

// The weapon is set before UpdateUI so that the panel is refreshed for this weapon and not an
// earlier one before it appears.
void LevelManager::WeaponTake(WeaponItem* weapon_item) {
  PanelWeaponTakeOk* panel = m_panel_weapon_take_ok.Get();
  if (!panel) return;
  panel->SetWeaponItem(weapon_item);
  panel->UpdateUI();
  panel->ShowPanel(nullptr);
}

void LevelManager::SafeMoneyTake(int money, Callback callback) {
  if (PanelSafeMoney* panel = m_panel_safe_money.Get()) panel->Show(money, std::move(callback));
}

// m_time_escape is the one field described without DumpOnly; the others are running state that
// this class sets itself.
void LevelManager::Describe(Fields<LevelManager>& f) {
  f("m_number_curr_scene", &LevelManager::m_number_curr_scene, DumpOnly);
  f("m_is_dead_player_1", &LevelManager::m_is_dead_player_1, DumpOnly);
  f("m_is_dead_player_2", &LevelManager::m_is_dead_player_2, DumpOnly);
  f("m_time_escape", &LevelManager::m_time_escape);
  f("m_stop_escape", &LevelManager::m_stop_escape, DumpOnly);
  f("m_is_next_level", &LevelManager::m_is_next_level, DumpOnly);
}

}  // namespace zr
