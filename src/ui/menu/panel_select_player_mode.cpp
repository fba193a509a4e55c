/*
 * Asks for one or two players and turns the answer into the flag in Constants. OnCreate connects
 * both player buttons to Choose, with a bool that tells them apart, and the exit button to Exit.
 * Either way the panel slides out if it is active, and an event tells the listeners which way to
 * go.
 */
#include "ui/menu/panel_select_player_mode.hpp"

#include "foundations/constants.hpp"
#include "localisation/language_manager.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "services/custom_analytics.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelSelectPlayerMode);

void PanelSelectPlayerMode::Describe(Fields<PanelSelectPlayerMode>& f) { f.Base<MenuSlidePanel>(); }

PanelSelectPlayerMode::PanelSelectPlayerMode() {
  m_time_move = 0.2f;
  m_start_position = {0.0f, -2000.0f, 0.0f};
  m_hide_position = {0.0f, 2000.0f, 0.0f};
}

void PanelSelectPlayerMode::OnCreate() {
  MenuSlidePanel::OnCreate();
  m_button_exit.Reset(FindButton("Panel/ButtonExit"));
  m_button_player_1.Reset(FindButton("Panel/ButtonPlayer_1"));
  m_button_player_2.Reset(FindButton("Panel/ButtonPlayer_2"));
  m_text_select_mode.Reset(FindText("Panel/TextSelectMode"));
  m_text_player_1.Reset(FindText("Panel/ButtonPlayer_1/Text"));
  m_text_player_2.Reset(FindText("Panel/ButtonPlayer_2/Text"));
  SetFocusRoles(m_button_player_1.Get(), m_button_exit.Get());
  if (m_button_exit) m_button_exit->OnClick().Add(this, &PanelSelectPlayerMode::Exit);
  if (m_button_player_1) m_button_player_1->OnClick().Add(this, [this] { Choose(false); });
  if (m_button_player_2) m_button_player_2->OnClick().Add(this, [this] { Choose(true); });
}

// The labels are filled at every showing, so a language changed since the last one is picked up;
// the callback is not kept.
void PanelSelectPlayerMode::ShowPanel(Callback /*callback*/) {
  using T = LanguageManager::TypeLanguage;
  LanguageManager::FillText(T::MENU, "1", m_text_select_mode.Get());
  LanguageManager::FillText(T::MENU, "2", m_text_player_1.Get());
  LanguageManager::FillText(T::MENU, "3", m_text_player_2.Get());
  SlideIn();
}

void PanelSelectPlayerMode::Exit() {
  if (isActivePanel()) SlideOut();
  OnClickBack.Invoke();
}

// The event goes out before the flag is written. For true the flag means two players and the
// analytics event is "Pl_2"; for false it is "Pl_1".
void PanelSelectPlayerMode::Choose(bool two_players) {
  if (isActivePanel()) SlideOut();
  OnClickSelectPlayer.Invoke();
  Constants::SetTwoPlayer(two_players);
  if (CustomAnalytics* analytics = CustomAnalytics::Instance()) analytics->CustomEvent(two_players ? "Pl_2" : "Pl_1");
}

}  // namespace zr
