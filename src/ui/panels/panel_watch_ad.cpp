#include "ui/panels/panel_watch_ad.hpp"

#include <utility>

#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelWatchAd);

PanelWatchAd::PanelWatchAd() {
  m_time_move = 0.2f;
  m_dim_alpha = 0.8f;
  m_start_position = {0.0f, -3000.0f, 0.0f};
  m_hide_position = {0.0f, 3000.0f, 0.0f};
}

void PanelWatchAd::OnCreate() {
  FindPanelParts("Fade");
  m_button_back.Reset(FindButton("Panel/ButtonBack"));
  m_button_ads.Reset(FindButton("Panel/ButtonAd"));
  // The add-money confirmation has its text authored and no info widget.
  if (Object* info = GetObject()->Find("Panel/TextInfo")) m_text_info.Reset(info->GetComponent<Text>());
  // Every opener writes its own offer; until one does, the continue offer stands.
  if (m_text_info) m_text_info->SetText(LevelUiText("32", m_text_info->GetText()));
  SetFocusRoles(m_button_ads.Get(), m_button_back.Get());
  if (m_button_back) m_button_back->OnClick().Add(this, &PanelWatchAd::Back);
  if (m_button_ads) m_button_ads->OnClick().Add(this, &PanelWatchAd::Confirm);
}

void PanelWatchAd::SetTextInfo(const std::string& text) {
  if (m_text_info) m_text_info->SetText(text);
}

std::string PanelWatchAd::TextInfo() const { return m_text_info ? m_text_info->GetText() : std::string(); }

void PanelWatchAd::ShowPanel(Callback callback) {
  m_callback_ads = std::move(callback);
  // A show during the previous hide stops that hide, or its end would switch the
  // freshly shown content off.
  StandardShow({});
}

void PanelWatchAd::HidePanel(Callback /*callback*/) { StandardHide({}, nullptr); }

void PanelWatchAd::Back() { HidePanel(nullptr); }

void PanelWatchAd::Confirm() {
  if (!TakeConfirmation()) return;
  if (m_callback_ads) {
    // The action may show this panel again with a new action.
    Callback action = m_callback_ads;
    action();
  }
  HidePanel(nullptr);
}

void PanelWatchAd::Describe(Fields<PanelWatchAd>& f) { f.Base<AbstractPanel>(); }

}  // namespace zr
