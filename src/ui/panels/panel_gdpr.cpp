/*
 * Asks for consent and stores the answer through SavedGame. Yes and No both end in Answer, with 0
 * for accepted and 1 for declined; Privacy only broadcasts an event and does not close the dialog.
 */
#include "ui/panels/panel_gdpr.hpp"

#include <utility>

#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelGDPR);

PanelGDPR::PanelGDPR() {
  m_time_move = 0.5f;
  m_dim_alpha = 1.0f;
  // The panel crosses the screen: in from x -2000, out to x 2000.
  m_start_position = {-2000.0f, 0.0f, 0.0f};
  m_hide_position = {2000.0f, 0.0f, 0.0f};
}

void PanelGDPR::OnCreate() {
  FindPanelParts("Fade");
  if (Button* b = FindButton("Panel/ButtonPrivacy")) b->OnClick().Add(this, &PanelGDPR::Privacy);
  if (Button* b = FindButton("Panel/ButtonNo")) b->OnClick().Add(this, &PanelGDPR::No);
  if (Button* b = FindButton("Panel/ButtonYES")) b->OnClick().Add(this, &PanelGDPR::Yes);
  SetFocusRoles(FindButton("Panel/ButtonYES"), FindButton("Panel/ButtonNo"));
}

void PanelGDPR::OnStart() {
  if (m_ask_until_answered && !SavedGame::IsConsentAnswered()) ShowPanel();
}

// Replaces the real-time clock of the base, so a time scale of zero would hold the slide still.
float PanelGDPR::FrameTime() const { return Time::DeltaTime(); }

void PanelGDPR::ShowPanel(Callback /*callback*/) { StandardShow({}); }

void PanelGDPR::HidePanel(Callback callback) { StandardHide({}, std::move(callback)); }

void PanelGDPR::Privacy() { Messenger::Broadcast(GameEvents::PRIVACY_SHOW); }

void PanelGDPR::Answer(int declined) {
  SavedGame::SetConsentAnswered();
  SavedGame::SetConsentSdkResult(declined);
  // Hides only when the panel is on, though the answer is stored either way.
  if (isActivePanel()) HidePanel(nullptr);
}

void PanelGDPR::Describe(Fields<PanelGDPR>& f) {
  f.Base<AbstractPanel>();
  f("m_ask_until_answered", &PanelGDPR::m_ask_until_answered);
}

}  // namespace zr
