#include "ui/panels/panel_control_info.hpp"

#include <utility>

#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelControlInfo);

void PanelControlInfo::OnCreate() {
  FindPanelParts("ImageFade");
  m_button_back.Reset(FindButton("ImageFade/ButtonBack"));
  if (Text* title = FindText("ImageFade/TextControl")) title->SetText(LevelUiText("25", "CONTROL"));
  if (Text* help = FindText("ImageFade/Text")) help->SetText(LevelUiText("26", kDefaultHelp));
  if (m_button_back) m_button_back->OnClick().Add(this, &PanelControlInfo::Back);
}

void PanelControlInfo::OnEnable() {
  Messenger::AddListener(GameEvents::CONTROL_INFO_SHOW, this, &PanelControlInfo::OnControlInfoShow);
}

void PanelControlInfo::OnDisable() {
  Messenger::RemoveListener(GameEvents::CONTROL_INFO_SHOW, this, &PanelControlInfo::OnControlInfoShow);
}

void PanelControlInfo::ShowPanel(Callback /*callback*/) {
  Time::SetTimeScale(0.0f);
  GroupShow();
}

void PanelControlInfo::HidePanel(Callback callback) {
  GroupHide(ThenNormalSpeed(std::move(callback)));
}

void PanelControlInfo::Back() {
  if (TakeConfirmation()) HidePanel(nullptr);
}

void PanelControlInfo::Describe(Fields<PanelControlInfo>& f) { f.Base<AbstractPanel>(); }

}  // namespace zr
