/*
 * Offers the gold of a safe in exchange for a rewarded video. Show stores the amount and the
 * paying callback, Video asks through PanelWatchAd and then starts the advert, and Rewarded closes
 * the dialog and pays. Exit and Rewarded both go through TakeConfirmation, so one showing ends in
 * either leaving or payment.
 */
#include "ui/panels/panel_safe_money.hpp"

#include <string>
#include <utility>

#include "foundations/text_pattern.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "services/ads_manager.hpp"
#include "ui/panels/panel_watch_ad.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelSafeMoney);

PanelSafeMoney::PanelSafeMoney() {
  m_dim_alpha = 0.7f;
  m_start_position = {0.0f, 4000.0f, 0.0f};
  m_hide_position = {0.0f, -4000.0f, 0.0f};
}

void PanelSafeMoney::OnCreate() {
  FindPanelParts("ImageFade");
  m_button_ad.Reset(FindButton("Panel/ButtonAD"));
  m_button_exit.Reset(FindButton("Panel/ButtonExit"));
  SetFocusRoles(m_button_ad.Get(), m_button_exit.Get());
  m_text_money.Reset(FindText("Panel/TextMoney"));
  if (m_button_ad) m_button_ad->OnClick().Add(this, &PanelSafeMoney::Video);
  if (m_button_exit) m_button_exit->OnClick().Add(this, &PanelSafeMoney::Exit);
}

void PanelSafeMoney::Show(int money, Callback callback) {
  m_callback = std::move(callback);
  m_money = money;
  if (m_text_money) m_text_money->SetText(std::to_string(money));
  // The advert button is set once per showing, from whether a video is loaded at this moment; a
  // missing ads manager disables it.
  ADS_manager* ads = ADS_manager::Instance();
  if (m_button_ad) m_button_ad->SetInteractable(ads && ads->CheckIsLoadedRewardedVideo());
  ShowPanel(nullptr);
}

void PanelSafeMoney::ShowPanel(Callback /*callback*/) {
  ++m_showing;
  Time::SetTimeScale(0.0f);
  StandardShow({});
}

void PanelSafeMoney::HidePanel(Callback callback) {
  // Time restarts before the callback, so whatever the callback starts already runs at normal
  // speed.
  StandardHide({}, [callback = std::move(callback)] {
    Time::SetTimeScale(1.0f);
    if (callback) callback();
  });
}

void PanelSafeMoney::Exit() {
  if (TakeConfirmation()) HidePanel(nullptr);
}

void PanelSafeMoney::Video() {
  // Looked up when first needed: the confirmation may be placed after this panel.
  if (!m_panel_watch_ad) m_panel_watch_ad.Reset(FindSiblingPanel<PanelWatchAd>("PanelWatchAd"));
  if (!m_panel_watch_ad) return;
  const std::string amount = m_text_money ? m_text_money->GetText() : std::to_string(m_money);
  m_panel_watch_ad->SetTextInfo(FillPattern(LevelUiText("33", "Watch ads to get {0} gold."), amount));
  // The showing number is captured by value when the offer opens. If it was 1 and another safe has
  // since raised m_showing to 2, the late reward finds 1 != 2 and pays nothing.
  m_panel_watch_ad->ShowPanel([self = Ref<PanelSafeMoney>(this), showing = m_showing] {
    ADS_manager* ads = ADS_manager::Instance();
    if (!ads) return;
    ads->ShowRewardedVideo([self, showing] {
      if (self && self->m_showing == showing) self->Rewarded();
    });
  });
}

void PanelSafeMoney::Rewarded() {
  if (!TakeConfirmation()) return;
  if (m_button_ad) m_button_ad->SetInteractable(false);
  // The paying callback is copied into the closure because it runs only after the slide-out, and a
  // later Show may replace m_callback before then.
  HidePanel([callback = m_callback] {
    if (callback) callback();
  });
}

void PanelSafeMoney::Describe(Fields<PanelSafeMoney>& f) {
  f.Base<AbstractPanel>();
  f("m_money", &PanelSafeMoney::m_money);
}

}  // namespace zr
