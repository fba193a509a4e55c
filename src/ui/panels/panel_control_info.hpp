#pragma once

#include "ui/panels/fading_dialog.hpp"

namespace zr {

// The control help, opened from the pause panel ("ControlInfoShow"): fades in as a
// whole and lists the keys of both players and the controller's layout.
class PanelControlInfo : public FadingDialog {
  ZR_CLASS(PanelControlInfo)
 public:
  static constexpr const char* kDefaultHelp =
      "Q (K) - change weapons;\nW, A, S, D (arrows) - move;\nR (L) - reload weapons;\nE (M) - apply / activate;\n"
      "F (J ) - super weapon.\nLeftCntrl, Spacebar (RightControl, KeyPad 0) - shooting;\n"
      "Controls for the second player in brackets.\nFor mobile devices, use touch input.";
  static constexpr const char* kControllerHelp =
      "Controller: left stick - move; right stick - aim (it aims by itself while it rests); right trigger - shoot; "
      "shoulder buttons - change weapons; Y - super weapon; X - use / activate; Start - pause.\nIn menus: D-pad or "
      "left stick - choose, A - press, B - back.";

  void OnCreate() override;

  static void Describe(Fields<PanelControlInfo>& f);

 protected:
  EventName<> ShowEvent() const override;
};

}  // namespace zr
