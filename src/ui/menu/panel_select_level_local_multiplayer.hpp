#pragma once

#include "ui/menu/panel_select_level.hpp"

namespace zr {

// The separate two-player level list: its worlds open the "net_level_" scenes. The
// main menu does not show it; a scene may.
class PanelSelectLevelLocalMultiplayer : public PanelSelectLevel {
  ZR_CLASS(PanelSelectLevelLocalMultiplayer)
 public:
  static void Describe(Fields<PanelSelectLevelLocalMultiplayer>&) {}

 protected:
  const char* ScenePrefix() const override { return "net_level_"; }
};

}  // namespace zr
