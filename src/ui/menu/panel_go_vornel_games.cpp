/*
 * Shows an invitation with one button that opens the developer page and one that goes back. The
 * panel slides itself out and then raises OnClickBack, which tells its listener to show what comes
 * next.
 */
#include "ui/menu/panel_go_vornel_games.hpp"

#include "localisation/language_manager.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/menu/game_links.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelGoVornelGames);

void PanelGoVornelGames::Describe(Fields<PanelGoVornelGames>& f) { f.Base<MenuSlidePanel>(); }

PanelGoVornelGames::PanelGoVornelGames() {
  m_time_move = 0.5f;
  m_start_position = {0.0f, 2000.0f, 0.0f};
  m_hide_position = {0.0f, -2000.0f, 0.0f};
}

void PanelGoVornelGames::OnCreate() {
  MenuSlidePanel::OnCreate();
  m_button_back.Reset(FindButton("Panel/ButtonBack"));
  m_button_go_to_vornel_games.Reset(FindButton("Panel/ButtonGoToVORNEL"));
  m_text.Reset(FindText("Panel/Text"));
  SetFocusRoles(m_button_back.Get(), m_button_back.Get());
  if (m_button_go_to_vornel_games) {
    m_button_go_to_vornel_games->OnClick().Add(this, [] { GameLinks::Open(GameLinks::DEVELOPER_PAGE); });
  }
  if (m_button_back)
    m_button_back->OnClick().Add(this, [this] {
      // The slide needs an active panel, but the event below is raised either way.
      if (isActivePanel()) SlideOut();
      OnClickBack.Invoke();
    });
}

void PanelGoVornelGames::ShowPanel(Callback /*callback*/) {
  SlideIn();
  // Filled at every opening rather than once in OnCreate, so the text follows a language change.
  LanguageManager::FillText(LanguageManager::TypeLanguage::MENU, "6", m_text.Get());
}

}  // namespace zr
