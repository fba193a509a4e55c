#include "ui/panels/panel_rate_us.hpp"

#include <string>
#include <utility>

#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/menu/game_links.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelRateUs);

namespace {
void SetText(Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}
}  // namespace

void PanelRateUs::OnCreate() {
  FindPanelParts("ImageFade");
  m_button_back.Reset(FindButton("ImageFade/ButtonBack"));
  m_button_rate_us.Reset(FindButton("ImageFade/ButtonRateUs"));
  SetText(FindText("ImageFade/TextRateUs"), LevelUiText("21", "(need internet connection)"));
  SetText(FindText("ImageFade/Text"), LevelUiText("22", "Do you like the game? Rate it in the store!"));
  SetText(FindText("ImageFade/ButtonBack/Text"), LevelUiText("24", "NO"));
  SetText(FindText("ImageFade/ButtonRateUs/Text"), LevelUiText("23", "RATE"));
  if (m_button_back) m_button_back->OnClick().Add(this, &PanelRateUs::Back);
  if (m_button_rate_us) m_button_rate_us->OnClick().Add(this, &PanelRateUs::Rate);
}

void PanelRateUs::OnEnable() { Messenger::AddListener(GameEvents::RATE_US_SHOW, this, &PanelRateUs::OnRateUsShow); }

void PanelRateUs::OnDisable() {
  Messenger::RemoveListener(GameEvents::RATE_US_SHOW, this, &PanelRateUs::OnRateUsShow);
}

void PanelRateUs::ShowPanel(Callback /*callback*/) {
  Time::SetTimeScale(0.0f);
  GroupShow();
}

void PanelRateUs::HidePanel(Callback callback) {
  GroupHide(ThenNormalSpeed(std::move(callback)));
}

void PanelRateUs::Back() {
  if (TakeConfirmation()) HidePanel(nullptr);
}

void PanelRateUs::Rate() {
  if (!TakeConfirmation()) return;
  Time::SetTimeScale(1.0f);
  GameLinks::Open(GameLinks::STORE_PAGE);
  HidePanel(nullptr);
}

void PanelRateUs::Describe(Fields<PanelRateUs>& f) { f.Base<AbstractPanel>(); }

}  // namespace zr
