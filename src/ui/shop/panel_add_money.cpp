/*
 * Pays gold for a rewarded video. The advert button opens PanelAD200Money, whose action starts the
 * video, and the video's reward ends in Reward. While the panel is shown, CheckAdvert polls
 * whether a video is loaded and sets the button to match.
 */
#include "ui/shop/panel_add_money.hpp"

#include "foundations/saved_game.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/ui/button.hpp"
#include "services/ads_manager.hpp"
#include "ui/panels/panel_ad200_money.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelAddMoney);

void PanelAddMoney::Describe(Fields<PanelAddMoney>& f) { f.Base<MenuSlidePanel>(); }

PanelAddMoney::PanelAddMoney() {
  m_time_move = 0.5f;
  m_start_position = {0.0f, 2000.0f, 0.0f};
  m_hide_position = {0.0f, -2000.0f, 0.0f};
}

void PanelAddMoney::OnCreate() {
  MenuSlidePanel::OnCreate();
  FindDim("Fade");
  m_button_back.Reset(FindButton("Panel/ButtonBack"));
  m_button_ad_money.Reset(FindButton("Panel/PanelAdMoney/ButtonAdMoney"));
  m_panel_ad_200_money.Reset(FindSiblingPanel<PanelAD200Money>("PanelAD200Money"));
  SetFocusRoles(m_button_ad_money.Get(), m_button_back.Get());
  if (m_button_back)
    m_button_back->OnClick().Add(this, [this] {
      if (isActivePanel()) HidePanel(nullptr);
    });
  if (m_button_ad_money) m_button_ad_money->OnClick().Add(this, &PanelAddMoney::AskAdvert);
}

void PanelAddMoney::ShowPanel(Callback /*callback*/) {
  // SlideIn stops what still runs first, so the advert check starts after it.
  SlideIn();
  StartRoutine(CheckAdvert());
  DimIn(kDim);
}

void PanelAddMoney::HidePanel(Callback /*callback*/) {
  // Ends the CheckAdvert loop, which never finishes by itself. It comes first so that nothing
  // DimOut or SlideOut starts is stopped along with it.
  StopAllRoutines();
  DimOut(kDim);
  SlideOut();
}

// The button starts disabled and is then set again every real second, so a stopped game clock does
// not hold up the check.
Routine PanelAddMoney::CheckAdvert() {
  if (m_button_ad_money) m_button_ad_money->SetInteractable(false);
  while (true) {
    const ADS_manager* ads = ADS_manager::Instance();
    if (m_button_ad_money) m_button_ad_money->SetInteractable(ads && ads->CheckIsLoadedRewardedVideo());
    co_await WaitReal(1.0f);
  }
}

// Disabling the button blocks a quick second press; the next CheckAdvert pass enables it again if
// a video is still loaded.
void PanelAddMoney::AskAdvert() {
  if (m_button_ad_money) m_button_ad_money->SetInteractable(false);
  if (!m_panel_ad_200_money) return;
  m_panel_ad_200_money->ShowPanel([self = Ref<PanelAddMoney>(this)] {
    ADS_manager* ads = ADS_manager::Instance();
    if (!ads) return;
    ads->ShowRewardedVideo([self] {
      if (self) self->Reward();
    });
  });
}

// The new total is stored and flushed before the event, so a listener that reads the saved money
// sees it: 350 becomes 550.
void PanelAddMoney::Reward() {
  SavedGame::SetMoney(SavedGame::Money() + kReward);
  SavedState::Flush();
  OnMoneyUpdate.Invoke();
}

}  // namespace zr
