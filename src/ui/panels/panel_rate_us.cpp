/*
 * Fills the rating dialog and handles its one extra button; FadingDialog supplies the rest and
 * learns from ShowEvent which broadcast opens it.
 */
#include "ui/panels/panel_rate_us.hpp"

#include <string>
#include <utility>

#include "foundations/game_events.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/menu/game_links.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelRateUs);

namespace {
// Accepts a null text, so OnCreate can pass each FindText result straight in without checking it.
void SetText(Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}
}  // namespace

void PanelRateUs::OnCreate() {
  FindDialogParts();
  m_button_rate_us.Reset(FindButton("ImageFade/ButtonRateUs"));
  SetText(FindText("ImageFade/TextRateUs"), LevelUiText("21", "(need internet connection)"));
  SetText(FindText("ImageFade/Text"), LevelUiText("22", "Do you like the game? Rate it in the store!"));
  SetText(FindText("ImageFade/ButtonBack/Text"), LevelUiText("24", "NO"));
  SetText(FindText("ImageFade/ButtonRateUs/Text"), LevelUiText("23", "RATE"));
  if (m_button_rate_us) m_button_rate_us->OnClick().Add(this, &PanelRateUs::Rate);
  SetFocusRoles(m_button_rate_us.Get(), nullptr);
}

EventName<> PanelRateUs::ShowEvent() const { return GameEvents::RATE_US_SHOW; }

// Time runs at normal speed again before the store page opens, rather than waiting for the
// fade-out. The confirmation is taken first, so a repeated tap opens the page once.
void PanelRateUs::Rate() {
  if (!TakeConfirmation()) return;
  Time::SetTimeScale(1.0f);
  GameLinks::Open(GameLinks::STORE_PAGE);
  HidePanel(nullptr);
}

void PanelRateUs::Describe(Fields<PanelRateUs>& f) { f.Base<FadingDialog>(); }

}  // namespace zr
