#pragma once

#include <string>
#include <string_view>

#include "foundations/constants.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class FadeImage;
class PanelCredit;
class PanelGoVornelGames;
class PanelMainMenu;
class PanelSelectLanguage;
class PanelSelectLevel;
class PanelSelectPlayerMode;
class PanelSettings;

// The menu scene's controller: readies the saved state of new players and the menu
// texts, wires the panels together and, once a level is chosen, fades out and opens
// the comic or the loadout scene that leads to it.
class menu : public Component {
  ZR_CLASS(menu)
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  // Gives every slot of the player without a saved weapon its default weapon and
  // ammunition ("pl_1" or "pl_2"); flushes once when anything was written.
  static void CheckWeapons(Constants::TypePlayer pl_type);
  // The scene that leads to `level`: its comic for levels 1 and 3, else the loadout.
  static const char* SceneBefore(std::string_view level);

  void LoadLevel(std::string level);
  void ShowMenu();
  void ShowSettings();
  void ShowPanelGoToVornel();
  void ShowModePlayer();
  void SelectPlayerMode();

  static void Describe(Fields<menu>& f);

 private:
  void ShowLanguage(std::function<void()> callback);
  void ShowCredit();

  std::string m_music;
  Ref<FadeImage> m_fade_image;
  Ref<PanelMainMenu> m_panel_main_menu;
  Ref<PanelSelectPlayerMode> m_panel_select_player_mode;
  Ref<PanelSettings> m_panel_settings;
  Ref<PanelGoVornelGames> m_panel_go_vornel;
  Ref<PanelSelectLevel> m_panel_select_level;
  Ref<PanelSelectLanguage> m_panel_language;
  Ref<PanelCredit> m_panel_credit;
  bool m_loading = false;
};

}  // namespace zr
