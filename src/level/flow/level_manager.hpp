#pragma once

#include <functional>
#include <string>

#include "foundations/constants.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Button;
class FadeImage;
class Object;
class PanelBoost;
class PanelGameOver;
class PanelPause;
class PanelRespawnPlayer;
class PanelSafeMoney;
class PanelWeaponTakeOk;
class TextBrifing;
class WeaponItem;

// The controller of a level scene, from the fade-in to the next scene: it lays the
// screen out for one or two players, shows the mission, turns deaths into respawn
// offers or the game over, and turns a won level into progress and the next scene.
// Every panel it opens is optional: a level without one still runs.
class LevelManager : public Component {
  ZR_CLASS(LevelManager)
 public:
  using TypePlayer = Constants::TypePlayer;
  using Callback = std::function<void()>;
  static constexpr float kGameOverDelay = 2.5f;
  static constexpr float kBeforeFadeOut = 0.1f;
  static constexpr int kLastLevel = 10;

  // The scene a won level leads to: the comic after level 2, the ending from level 10.
  static std::string SceneAfterWin(int level);
  static std::string NextLevelScene(int level);

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void DestroyPlayer(TypePlayer type_player);
  void ResetLife(TypePlayer type_player);
  void OnRestart();
  void LoadMenu();
  void LoadScene(std::string name);
  void NextLevel();
  void WeaponTake(WeaponItem* weapon_item);
  void SafeMoneyTake(int money, Callback callback);

  int LevelNumber() const { return m_number_curr_scene; }
  bool IsNextLevel() const { return m_is_next_level; }
  bool IsDeadPlayer(TypePlayer type_player) const;

  static void Describe(Fields<LevelManager>& f);

 private:
  void FindSceneObjects();
  void LayOutCameras();
  void LayOutScreen();
  void ShowPause();
  void ShowMission();
  Routine GameOver();
  // Advances "progress_level" when this level is the furthest one reached.
  void StoreProgress() const;
  Routine LevelComplete();

  Ref<PanelGameOver> m_panel_game_over;
  Ref<PanelPause> m_panel_pause;
  Ref<TextBrifing> m_text_brifing;
  Ref<PanelWeaponTakeOk> m_panel_weapon_take_ok;
  Ref<PanelSafeMoney> m_panel_safe_money;
  Ref<PanelBoost> m_panel_boost;
  Ref<PanelRespawnPlayer> m_panel_respawn_player_one;
  Ref<PanelRespawnPlayer> m_panel_respawn_player_two;
  Ref<Object> m_panel_player_one;
  Ref<Object> m_panel_player_two;
  Ref<Object> m_panel_player_two_pc;
  Ref<Button> m_button_pause;
  Ref<Button> m_button_pause_two_players_mobile;
  Ref<Button> m_button_pause_two_players_pc;
  int m_number_curr_scene = 0;
  Ref<Object> m_camera_control_1;
  Ref<Object> m_camera_control_2;
  Ref<FadeImage> m_fade;
  bool m_is_dead_player_1 = false;
  bool m_is_dead_player_2 = false;
  float m_time_escape = 1.2f;
  float m_stop_escape = 0.0f;
  bool m_pause_for_pad = false;
  bool m_is_next_level = false;
};

}  // namespace zr
