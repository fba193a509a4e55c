#pragma once

#include "ui/menu/panel_world.hpp"

namespace zr {

// A page of the separate two-player level list: its own progress (which nothing
// raises, so it opens the first level), at most eight levels, no world title.
class PanelWorldLocalMultiPlayer : public PanelWorld {
  ZR_CLASS(PanelWorldLocalMultiPlayer)
 public:
  static constexpr int MAX_LEVEL_DESIGN = 8;

  static void Describe(Fields<PanelWorldLocalMultiPlayer>& f);

 protected:
  int MaxLevel() const override { return MAX_LEVEL_DESIGN; }
  int Progress() const override;
  bool ShowsWorldTitle() const override { return false; }
};

}  // namespace zr
