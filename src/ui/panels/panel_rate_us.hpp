#pragma once

#include "ui/panels/fading_dialog.hpp"

namespace zr {

// A friendly character asks the player to rate the game ("RateUsShow"): the dialog
// fades in as a whole while game time stands still; rate opens the game's store page
// (the "links" section's "store_page" of the project settings).
class PanelRateUs : public FadingDialog {
  ZR_CLASS(PanelRateUs)
 public:
  void OnCreate() override;

  static void Describe(Fields<PanelRateUs>& f);

 protected:
  EventName<> ShowEvent() const override;

 private:
  void Rate();

  Ref<Button> m_button_rate_us;
};

}  // namespace zr
