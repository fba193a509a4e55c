#pragma once

#include <functional>
#include <vector>

#include "platform/core/multicast_event.hpp"
#include "platform/services/system_language.hpp"
#include "ui/menu/menu_slide_panel.hpp"

namespace zr {

class Sprite;
class Toggle;

// Sound and music switches, the control scheme, the language (its flag on the
// language button), credits, the privacy page and the version.
class PanelSettings : public MenuSlidePanel {
  ZR_CLASS(PanelSettings)
 public:
  struct FalgLanguage {
    SystemLanguage key = SystemLanguage::English;
    Sprite* flag = nullptr;
    static void Describe(Fields<FalgLanguage>& f);
  };

  MulticastEvent<> OnClickBack;
  // The argument runs after a language was chosen.
  MulticastEvent<std::function<void()>> OnClickLanguage;
  MulticastEvent<> OnClickButtonCredit;

  PanelSettings();
  void OnCreate() override;
  void OnStart() override;

  void UpdateLanguage();
  void ToggleSound(bool value);
  void ToggleMusic(bool value);

  static void Describe(Fields<PanelSettings>& f);

 private:
  // A missing key is written as 1 and the toggle keeps its scene state.
  static void RestoreToggle(Toggle* toggle, const char* key);
  void Back();
  void Language();
  void SwitchControls();
  void UpdateControlsText();

  std::vector<FalgLanguage> m_list_flag_sprite;
  Ref<Button> m_button_back;
  Ref<Toggle> m_toggle_sound;
  Ref<Toggle> m_toggle_music;
  Ref<Button> m_button_language;
  Ref<Text> m_text_settings;
  Ref<Text> m_text_language;
  Ref<Text> m_text_programming;
  Ref<Text> m_text_credits;
  Ref<Button> m_button_GDPR;
  Ref<Button> m_button_credit;
  Ref<Text> m_text_version;
  Ref<Button> m_button_controls;
  Ref<Text> m_text_controls;
};

}  // namespace zr
