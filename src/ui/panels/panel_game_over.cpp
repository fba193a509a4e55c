/*
 * Runs the game-over dialog around one number, m_curr_life, the continues left. The buttons change
 * it through UpdateLife, which keeps the label and the continue button in step. Continue spends
 * one and broadcasts RESET_LIFE, a rewarded video adds two, and VideoWatch turns the video button
 * on when an advert is ready. Restart, exit and continue share one confirmation per showing, so
 * the first of them wins.
 */
#include "ui/panels/panel_game_over.hpp"

#include <string>
#include <utility>

#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "services/ads_manager.hpp"
#include "ui/panels/panel_watch_ad.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelGameOver);

namespace {
void SetLabel(const Ref<Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}
}  // namespace

void PanelGameOver::OnCreate() {
  FindPanelParts("ImageFade");
  m_button_exit.Reset(FindButton("ImageFade/ButtonExit"));
  m_button_ad_continue.Reset(FindButton("ImageFade/ButtonADRestartGame"));
  m_button_restart.Reset(FindButton("ImageFade/ButtonRestartGame"));
  m_button_continue.Reset(FindButton("ImageFade/ButtonContinue"));
  // Whichever way on is shown (by the advert, or for free) comes first.
  SetFocusRoles(m_button_continue.Get(), m_button_exit.Get());
  SetFocusRoles(m_button_ad_continue.Get(), nullptr);
  m_text_info.Reset(FindText("ImageFade/TextInfo"));
  m_text_menu.Reset(FindText("ImageFade/TextMenu"));
  m_text_restart.Reset(FindText("ImageFade/ButtonRestartGame/Text (TMP)"));
  m_text_continue.Reset(FindText("ImageFade/ButtonContinue/Text (TMP)"));
  m_text_life.Reset(FindText("ImageFade/TextLife"));

  SetLabel(m_text_info,
           LevelUiText("3", "watch video ad to continue") + "\n " + LevelUiText("4", "(need internet connection)"));
  SetLabel(m_text_menu, LevelUiText("19", "MENU"));
  SetLabel(m_text_restart, LevelUiText("20", "RESTART"));
  SetLabel(m_text_continue, LevelUiText("18", "CONTINUE"));

  if (m_button_exit) m_button_exit->OnClick().Add(this, &PanelGameOver::Exit);
  if (m_button_ad_continue) m_button_ad_continue->OnClick().Add(this, &PanelGameOver::Video);
  if (m_button_restart) m_button_restart->OnClick().Add(this, &PanelGameOver::Restart);
  if (m_button_continue) m_button_continue->OnClick().Add(this, &PanelGameOver::Continue);
}

bool PanelGameOver::IsVideoReady() const {
  ADS_manager* ads = ADS_manager::Instance();
  return ads && ads->CheckIsLoadedRewardedVideo();
}

void PanelGameOver::SetVideoInteractable(bool on) {
  if (m_button_ad_continue) m_button_ad_continue->SetInteractable(on);
}

void PanelGameOver::ShowPanel(Callback /*callback*/) {
  GroupShow();
  // Applies the stored count again, so the label and the continue button are right however it was
  // set.
  UpdateLife(m_curr_life);
  if (IsVideoReady()) {
    SetVideoInteractable(true);
  } else {
    SetVideoInteractable(false);
    StartRoutine(VideoWatch());
  }
}

void PanelGameOver::HidePanel(Callback callback) { GroupHide(std::move(callback)); }

// With 0 left the label reads X0 and the continue button is off; with 2 it reads X2 and the button
// works.
void PanelGameOver::UpdateLife(int life) {
  m_curr_life = life;
  std::string life_text = "X";
  life_text += std::to_string(m_curr_life);
  SetLabel(m_text_life, std::move(life_text));
  if (m_button_continue) m_button_continue->SetInteractable(m_curr_life > 0);
}

// Checks once per game second and ends at the first ready video, leaving the button on.
Routine PanelGameOver::VideoWatch() {
  while (!IsVideoReady()) {
    SetVideoInteractable(false);
    co_await Wait(kVideoCheckInterval);
  }
  SetVideoInteractable(true);
}

void PanelGameOver::Exit() {
  // The event is raised by the hide's completion, once the fade-out is over.
  if (TakeConfirmation()) HidePanel([] { OnToMenu->Invoke(); });
}

void PanelGameOver::Restart() {
  if (TakeConfirmation()) HidePanel([] { OnRestart->Invoke(); });
}

void PanelGameOver::Continue() {
  // Tested before the confirmation is taken, so a press with nothing left does not use it up, and
  // a continue won by video can still be spent in this showing.
  if (m_curr_life <= 0) {
    UpdateLife(0);
    return;
  }
  if (!TakeConfirmation()) return;
  UpdateLife(m_curr_life - 1);
  Messenger::Broadcast(GameEvents::RESET_LIFE, m_type_player);
  if (Constants::IS_TWO_PLAYER) Messenger::Broadcast(GameEvents::RESET_LIFE, TypePlayer::PLAYERTWO);
  HidePanel(nullptr);
}

void PanelGameOver::Video() {
  if (!IsVideoReady()) {
    StartRoutine(VideoWatch());
    return;
  }
  // Looked up when first needed: the confirmation may be placed after this panel.
  if (!m_panel_watch_ad) m_panel_watch_ad.Reset(FindSiblingPanel<PanelWatchAd>("PanelWatchAd"));
  if (!m_panel_watch_ad) return;
  m_panel_watch_ad->SetTextInfo(LevelUiText("32", "Watch ads to continue playing."));
  // The video is started from the callback handed to the confirmation panel. This panel is
  // captured as a Ref and tested again when the reward arrives, in case it is gone by then.
  m_panel_watch_ad->ShowPanel([self = Ref<PanelGameOver>(this)] {
    ADS_manager* ads = ADS_manager::Instance();
    if (!ads) return;
    ads->ShowRewardedVideo([self] {
      if (!self) return;
      // A count below zero is treated as zero: -1 or 0 becomes 2, and 3 becomes 5.
      self->UpdateLife(self->m_curr_life <= 0 ? kVideoContinues : self->m_curr_life + kVideoContinues);
    });
  });
}

void PanelGameOver::Describe(Fields<PanelGameOver>& f) {
  f.Base<AbstractPanel>();
  f("m_type_player", &PanelGameOver::m_type_player);
  f("m_curr_life", &PanelGameOver::m_curr_life);
}

}  // namespace zr
