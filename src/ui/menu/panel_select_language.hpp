#pragma once

#include <functional>

#include "platform/services/system_language.hpp"
#include "ui/menu/menu_slide_panel.hpp"

namespace zr {

class FadeImage;

// Seven flag buttons over the settings: a choice saves the language, runs the
// settings panel's refresh and closes; back only closes.
class PanelSelectLanguage : public MenuSlidePanel {
  ZR_CLASS(PanelSelectLanguage)
 public:
  PanelSelectLanguage();
  void OnCreate() override;
  void OnStart() override;
  // Keeps `callback` to run after a language was chosen.
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;

  static void Describe(Fields<PanelSelectLanguage>& f);

 private:
  void Choose(SystemLanguage language);

  Ref<FadeImage> m_fade_image;
  Ref<Button> m_button_back;
  Callback m_callback;
};

}  // namespace zr
