#pragma once

#include "platform/core/multicast_event.hpp"
#include "ui/menu/menu_slide_panel.hpp"

namespace zr {

class PanelAD200Money;

// The offer of 200 gold for watching a rewarded video; its button is live only while
// a video is loaded.
class PanelAddMoney : public MenuSlidePanel {
  ZR_CLASS(PanelAddMoney)
 public:
  static constexpr int kReward = 200;
  static constexpr float kDim = 0.6f;

  MulticastEvent<> OnMoneyUpdate;

  PanelAddMoney();
  void OnCreate() override;
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;

  static void Describe(Fields<PanelAddMoney>& f);

 private:
  Routine CheckAdvert();
  void AskAdvert();
  void Reward();

  Ref<Button> m_button_back;
  Ref<Button> m_button_ad_money;
  Ref<PanelAD200Money> m_panel_ad_200_money;
};

}  // namespace zr
