#pragma once

#include "ui/panels/abstract_panel.hpp"

namespace zr {

// The control help, opened from the pause panel ("ControlInfoShow"): fades in as a
// whole and lists the keys of both players.
class PanelControlInfo : public AbstractPanel {
  ZR_CLASS(PanelControlInfo)
 public:
  static constexpr const char* kDefaultHelp =
      "Q (K) - change weapons;\nW, A, S, D (arrows) - move;\nR (L) - reload weapons;\nE (M) - apply / activate;\n"
      "F (J ) - super weapon.\nLeftCntrl, Spacebar (RightControl, KeyPad 0) - shooting;\n"
      "Controls for the second player in brackets.\nFor mobile devices, use touch input.";

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isActivePanel() const override { return false; }
  void ShowPanel(Callback callback) override;
  // After the fade-out: the help off, `callback`, then normal speed.
  void HidePanel(Callback callback) override;

  static void Describe(Fields<PanelControlInfo>& f);

 private:
  void OnControlInfoShow() { ShowPanel(nullptr); }
  void Back();

  Ref<Button> m_button_back;
};

}  // namespace zr
