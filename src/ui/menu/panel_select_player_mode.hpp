#pragma once

#include "platform/core/multicast_event.hpp"
#include "ui/menu/menu_slide_panel.hpp"

namespace zr {

// One player or two: the choice sets the two-player flag for the rest of the run.
class PanelSelectPlayerMode : public MenuSlidePanel {
  ZR_CLASS(PanelSelectPlayerMode)
 public:
  MulticastEvent<> OnClickBack;
  MulticastEvent<> OnClickSelectPlayer;

  PanelSelectPlayerMode();
  void OnCreate() override;
  void ShowPanel(Callback callback) override;

  static void Describe(Fields<PanelSelectPlayerMode>& f);

 private:
  void Exit();
  void Choose(bool two_players);

  Ref<Button> m_button_exit;
  Ref<Button> m_button_player_1;
  Ref<Button> m_button_player_2;
  Ref<Text> m_text_select_mode;
  Ref<Text> m_text_player_1;
  Ref<Text> m_text_player_2;
};

}  // namespace zr
