#pragma once

#include "platform/core/ref.hpp"
#include "ui/panels/abstract_panel.hpp"

namespace zr {

class ScrollRect;

// The game's own privacy text in the player's language, opened by the privacy buttons
// of the consent dialog and of the settings ("PrivacyShow"). It fades in as a whole
// over everything, the text scrolls in its window ("ImageFade/View", by dragging or
// with "ImageFade/ButtonUp" and "ImageFade/ButtonDown"), and "ImageFade/ButtonBack"
// fades it out. Game time is left alone: it opens in menus.
class PanelPrivacy : public AbstractPanel {
  ZR_CLASS(PanelPrivacy)
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isActivePanel() const override;
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;

  static void Describe(Fields<PanelPrivacy>& f);

 private:
  void OnShowEvent() { ShowPanel(nullptr); }
  void Back();

  Ref<ScrollRect> m_scroll;
};

}  // namespace zr
