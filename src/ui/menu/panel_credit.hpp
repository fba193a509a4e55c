#pragma once

#include <vector>

#include "ui/menu/menu_slide_panel.hpp"

namespace zr {

class FadeImage;
class UITextLanguage;

// Who made the game; its texts come from the menu table each time it opens.
class PanelCredit : public MenuSlidePanel {
  ZR_CLASS(PanelCredit)
 public:
  PanelCredit();
  void OnCreate() override;
  void OnStart() override;
  void ShowPanel() { ShowPanel(nullptr); }
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;

  static void Describe(Fields<PanelCredit>& f);

 private:
  Ref<FadeImage> m_fade_image;
  Ref<Button> m_button_back;
  std::vector<Ref<UITextLanguage>> m_texts;
};

}  // namespace zr
