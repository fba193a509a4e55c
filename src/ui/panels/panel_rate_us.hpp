#pragma once

#include "ui/panels/abstract_panel.hpp"

namespace zr {

// A friendly character asks the player to rate the game ("RateUsShow"): the dialog
// fades in as a whole while game time stands still; rate opens the game's store page
// (the "links" section's "store_page" of the project settings).
class PanelRateUs : public AbstractPanel {
  ZR_CLASS(PanelRateUs)
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isActivePanel() const override { return false; }
  void ShowPanel(Callback callback) override;
  // After the fade-out: the dialog off, `callback`, then normal speed.
  void HidePanel(Callback callback) override;

  static void Describe(Fields<PanelRateUs>& f);

 private:
  void OnRateUsShow() { ShowPanel(nullptr); }
  void Back();
  void Rate();

  Ref<Button> m_button_back;
  Ref<Button> m_button_rate_us;
};

}  // namespace zr
