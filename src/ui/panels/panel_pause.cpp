/*
 * Stops game time, slides the pause panel in, and lets four buttons take it out again. Each button
 * goes through HidePanel and differs only in the completion it hands over, which runs after the
 * slide-out and before normal speed returns. All four share one confirmation, so the first press
 * decides and later ones do nothing until the next ShowPanel.
 */
#include "ui/panels/panel_pause.hpp"

#include <utility>

#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelPause);

PanelPause::PanelPause() {
  m_time_move = 0.5f;
  m_dim_alpha = 0.7f;
  // Start and hide positions are equal, so the panel leaves to the side it came from.
  m_start_position = {5000.0f, 0.0f, 0.0f};
  m_hide_position = {5000.0f, 0.0f, 0.0f};
}

void PanelPause::OnCreate() {
  FindPanelParts("ImageFade");
  m_button_exit.Reset(FindButton("Panel/ButtonExit"));
  m_button_restart.Reset(FindButton("Panel/ButtonRestartGame"));
  m_button_play.Reset(FindButton("Panel/ButtonPlay"));
  m_button_control_info.Reset(FindButton("Panel/ButtonControlInfo"));
  // Going back from the pause plays on.
  SetFocusRoles(m_button_play.Get(), m_button_play.Get());
  if (m_button_exit) m_button_exit->OnClick().Add(this, &PanelPause::Exit);
  if (m_button_restart) m_button_restart->OnClick().Add(this, &PanelPause::Restart);
  if (m_button_play) m_button_play->OnClick().Add(this, &PanelPause::Play);
  if (m_button_control_info) m_button_control_info->OnClick().Add(this, &PanelPause::ControlInfo);
}

void PanelPause::ShowPanel(Callback /*callback*/) {
  Time::SetTimeScale(0.0f);
  StandardShow({});
}

void PanelPause::HidePanel(Callback callback) { StandardHide({}, ThenNormalSpeed(std::move(callback))); }

void PanelPause::Exit() {
  if (TakeConfirmation()) HidePanel([] { OnToMenu->Invoke(); });
}

void PanelPause::Restart() {
  if (TakeConfirmation()) HidePanel([] { OnRestart->Invoke(); });
}

void PanelPause::Play() {
  // Needs no completion: normal speed coming back is all that playing on takes.
  if (TakeConfirmation()) HidePanel(nullptr);
}

void PanelPause::ControlInfo() {
  if (TakeConfirmation()) HidePanel([] { Messenger::Broadcast(GameEvents::CONTROL_INFO_SHOW); });
}

void PanelPause::Describe(Fields<PanelPause>& f) { f.Base<AbstractPanel>(); }

}  // namespace zr
