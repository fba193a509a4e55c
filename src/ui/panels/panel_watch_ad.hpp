#pragma once

#include <string>

#include "ui/panels/abstract_panel.hpp"

namespace zr {

// The small confirmation before a rewarded video: says what the video gives
// ("Panel/TextInfo", written by the opener) and runs the opener's action when the user
// confirms, once per showing. Back only closes it.
class PanelWatchAd : public AbstractPanel {
  ZR_CLASS(PanelWatchAd)
 public:
  PanelWatchAd();
  void OnCreate() override;

  void SetTextInfo(const std::string& text);
  std::string TextInfo() const;
  bool isActivePanel() const override { return IsPanelOn(); }
  // Keeps `callback` as the action to run on confirmation.
  void ShowPanel(Callback callback) override;
  // The argument is not used: closing runs nothing.
  void HidePanel(Callback callback) override;

  static void Describe(Fields<PanelWatchAd>& f);

 protected:
  void Back();
  void Confirm();

  Ref<Button> m_button_back;
  Ref<Button> m_button_ads;
  Ref<Text> m_text_info;
  Callback m_callback_ads;
};

}  // namespace zr
