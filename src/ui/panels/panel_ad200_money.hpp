#pragma once

#include "ui/panels/panel_watch_ad.hpp"

namespace zr {

// The confirmation of the loadout scene's add-money offer: the watch-advert panel with
// its text authored in the scene.
class PanelAD200Money : public PanelWatchAd {
  ZR_CLASS(PanelAD200Money)
 public:
  static void Describe(Fields<PanelAD200Money>& f);
};

}  // namespace zr
