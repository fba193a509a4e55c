#pragma once

#include "platform/core/multicast_event.hpp"
#include "ui/menu/menu_slide_panel.hpp"

namespace zr {

// Invites the player to the maker's other games on the store.
class PanelGoVornelGames : public MenuSlidePanel {
  ZR_CLASS(PanelGoVornelGames)
 public:
  MulticastEvent<> OnClickBack;

  PanelGoVornelGames();
  void OnCreate() override;
  void ShowPanel(Callback callback) override;

  static void Describe(Fields<PanelGoVornelGames>& f);

 private:
  Ref<Button> m_button_back;
  Ref<Button> m_button_go_to_vornel_games;
  Ref<Text> m_text;
};

}  // namespace zr
