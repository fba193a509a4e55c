#pragma once

#include "player/hud/player_bar.hpp"

namespace zr {

// The player's health bar: fills "ImageBackground/ImageHp".
class HPBarManager : public PlayerBar {
  ZR_CLASS(HPBarManager)
 public:
  HPBarManager() : PlayerBar(StatType::HEALTH, "ImageBackground/ImageHp") {}

  static void Describe(Fields<HPBarManager>& f);
};

}  // namespace zr
