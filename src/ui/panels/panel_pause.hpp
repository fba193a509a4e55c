#pragma once

#include "platform/core/multicast_event.hpp"
#include "platform/core/per_run.hpp"
#include "ui/panels/abstract_panel.hpp"

namespace zr {

// The pause panel: stops game time while it is up and offers resume, restart, the
// menu and the control help. Restart and menu are the level's business: the panel
// raises its class-wide events after sliding out.
class PanelPause : public AbstractPanel {
  ZR_CLASS(PanelPause)
 public:
  static inline PerRun<MulticastEvent<>, struct PanelPauseOnToMenuTag> OnToMenu;
  static inline PerRun<MulticastEvent<>, struct PanelPauseOnRestartTag> OnRestart;

  PanelPause();
  void OnCreate() override;

  bool isActivePanel() const override { return IsPanelOn(); }
  // Game time stops at once; the content slides in on real time.
  void ShowPanel(Callback callback) override;
  // After the slide-out: "Panel" off, `callback`, then game time runs again.
  void HidePanel(Callback callback) override;

  static void Describe(Fields<PanelPause>& f);

 private:
  void Exit();
  void Restart();
  void Play();
  void ControlInfo();

  Ref<Button> m_button_exit;
  Ref<Button> m_button_restart;
  Ref<Button> m_button_play;
  Ref<Button> m_button_control_info;
};

}  // namespace zr
