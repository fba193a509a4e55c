#pragma once

#include <vector>

#include "platform/core/multicast_event.hpp"
#include "platform/services/system_language.hpp"
#include "ui/panels/abstract_panel.hpp"

namespace zr {

class Sprite;
class UITextLanguage;

// The title screen's buttons: play, settings and the maker's games. It fades its
// whole group in and out instead of sliding; settings and the maker's button act only
// once it is fully shown. Each showing refreshes the start text and the logo of the
// current language.
class PanelMainMenu : public AbstractPanel {
  ZR_CLASS(PanelMainMenu)
 public:
  struct LogoLanguage {
    SystemLanguage key = SystemLanguage::English;
    Sprite* logo = nullptr;
    static void Describe(Fields<LogoLanguage>& f);
  };

  MulticastEvent<> OnClickSelectLevel;
  MulticastEvent<> OnClickSettings;
  MulticastEvent<> OnClickShowVornelPanel;

  PanelMainMenu();
  void OnCreate() override;

  bool isActivePanel() const override { return IsPanelOn(); }
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;
  float GroupAlpha() const;

  static void Describe(Fields<PanelMainMenu>& f);

 private:
  Routine UpdateLanguage();
  void SelectLevel();
  void Settings();
  void Vornel();

  std::vector<LogoLanguage> m_list_flag_sprite;
  Ref<Image> m_image_logo;
  Ref<Button> m_button_select_level;
  Ref<Button> m_button_vornel;
  Ref<Button> m_button_settings;
  Ref<UITextLanguage> m_text_start_language;
};

}  // namespace zr
