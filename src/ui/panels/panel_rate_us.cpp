#include "ui/panels/panel_rate_us.hpp"

#include <string>
#include <utility>

#include "foundations/game_events.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/time.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/services/platform_services.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelRateUs);

namespace {
void SetText(Text* text, const char* value) {
  if (text) text->SetText(value);
}
}  // namespace

void PanelRateUs::OnCreate() {
  FindPanelParts("ImageFade");
  m_button_back.Reset(FindButton("ImageFade/ButtonBack"));
  m_button_rate_us.Reset(FindButton("ImageFade/ButtonRateUs"));
  SetText(FindText("ImageFade/TextRateUs"), "(need internet connection)");
  SetText(FindText("ImageFade/Text"), "Do you like the game? Rate it in the store!");
  SetText(FindText("ImageFade/ButtonBack/Text"), "NO");
  SetText(FindText("ImageFade/ButtonRateUs/Text"), "RATE");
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
  const nlohmann::json& links = ProjectSettings::Section("links");
  const std::string page = links.is_object() ? links.value("store_page", std::string()) : std::string();
  if (page.empty()) {
    Log::Warning("Rate us: no store page in the project settings (links.store_page)");
  } else {
    PlatformServices::OpenUrl(page);
  }
  HidePanel(nullptr);
}

void PanelRateUs::Describe(Fields<PanelRateUs>& f) { f.Base<AbstractPanel>(); }

}  // namespace zr
