/*
 * Runs one player's respawn offer against a pool held in a static counter. Respawn and a finished
 * video change m_curr_life and then raise OnLifeChange, and an enabled panel that is up redraws
 * itself in UpdateLife. Respawn also broadcasts RESET_LIFE with m_type_player, so listeners can
 * tell which player is meant. VideoWatch meanwhile keeps the advert button in step with whether a
 * video is loaded.
 */
#include "ui/panels/panel_respawn_player.hpp"

#include <string>
#include <utility>

#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/transform.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "services/ads_manager.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelRespawnPlayer);

PanelRespawnPlayer::PanelRespawnPlayer() {
  m_dim_alpha = 0.9f;
  m_start_position = {0.0f, 5000.0f, 0.0f};
  m_hide_position = {0.0f, -5000.0f, 0.0f};
}

void PanelRespawnPlayer::OnCreate() {
  // Both panels are created with the level scene: every level starts with a full pool.
  m_curr_life = kLevelRespawns;
  // The position "Panel" has at creation is kept for the slides; without that object the field
  // keeps its earlier value.
  if (Object* panel = GetObject()->Find("Panel")) m_curr_position = panel->GetTransform().LocalPosition();
  FindPanelParts("ImageFade");
  m_button_respawn.Reset(FindButton("Panel/ButtonRespawn"));
  m_button_ad_life.Reset(FindButton("Panel/ButtonAdLife"));
  m_text_life.Reset(FindText("Panel/TextLive"));
  m_text_info.Reset(FindText("Panel/TextInfo"));
  if (m_text_info) {
    m_text_info->SetText(LevelUiText("3", "watch video ad to continue") + "\n " +
                         LevelUiText("4", "(need internet connection)"));
  }
  SetFocusRoles(m_button_respawn.Get(), nullptr);
  if (m_button_respawn) m_button_respawn->OnClick().Add(this, &PanelRespawnPlayer::Respawn);
  if (m_button_ad_life) m_button_ad_life->OnClick().Add(this, &PanelRespawnPlayer::Video);
}

void PanelRespawnPlayer::OnEnable() { OnLifeChange->Add(this, &PanelRespawnPlayer::UpdateLife); }

void PanelRespawnPlayer::OnDisable() { OnLifeChange->Remove(this, &PanelRespawnPlayer::UpdateLife); }

// The order matters: UpdateLife returns at once while the panel is off, so the count can be
// written only after ShowPanel.
void PanelRespawnPlayer::Show(Callback callback) {
  ShowPanel(std::move(callback));
  UpdateLife(m_curr_life);
}

void PanelRespawnPlayer::ShowPanel(Callback /*callback*/) {
  StandardShow(m_curr_position);
  StartRoutine(VideoWatch());
}

void PanelRespawnPlayer::HidePanel(Callback callback) { StandardHide(m_curr_position, std::move(callback)); }

void PanelRespawnPlayer::UpdateLife(int life) {
  if (!IsPanelOn()) return;
  m_curr_life = life;
  if (m_text_life) m_text_life->SetText("X " + std::to_string(m_curr_life.Value()));
  if (m_button_respawn) m_button_respawn->SetInteractable(m_curr_life > 0);
}

// The loop has no end of its own and runs until the routine is stopped. It waits in game seconds,
// so it also pauses when game time does.
Routine PanelRespawnPlayer::VideoWatch() {
  while (true) {
    ADS_manager* ads = ADS_manager::Instance();
    if (m_button_ad_life) m_button_ad_life->SetInteractable(ads && ads->CheckIsLoadedRewardedVideo());
    co_await Wait(kVideoCheckInterval);
  }
}

// With an empty pool this only redraws, which disables the button. Otherwise the pool drops before
// the event goes out: from 52 it becomes 51, and the panels that are up show "X 51".
void PanelRespawnPlayer::Respawn() {
  if (m_curr_life <= 0) {
    UpdateLife(0);
    return;
  }
  if (!TakeConfirmation()) return;
  --m_curr_life.Value();
  OnLifeChange->Invoke(m_curr_life);
  Messenger::Broadcast(GameEvents::RESET_LIFE, m_type_player);
  HidePanel(nullptr);
}

void PanelRespawnPlayer::Video() {
  ADS_manager* ads = ADS_manager::Instance();
  if (!ads) return;
  // The reward arrives later, so the panel is held by Ref and tested first; if it is gone, the
  // pool stays as it was. The button goes dead here until the next VideoWatch pass finds another
  // video loaded.
  ads->ShowRewardedVideo([self = Ref<PanelRespawnPlayer>(this)] {
    if (!self) return;
    ++m_curr_life.Value();
    // Every respawn panel that is up shows the new pool.
    OnLifeChange->Invoke(m_curr_life);
    if (self->m_button_ad_life) self->m_button_ad_life->SetInteractable(false);
  });
}

void PanelRespawnPlayer::Describe(Fields<PanelRespawnPlayer>& f) {
  f.Base<AbstractPanel>();
  f("m_type_player", &PanelRespawnPlayer::m_type_player);
  f("m_curr_position", &PanelRespawnPlayer::m_curr_position);
}

}  // namespace zr
