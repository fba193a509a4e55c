#pragma once

#include <string_view>

#include "foundations/constants.hpp"

namespace zr {

// The player's control scheme, kept in the saved state: "desktop" (keyboard and
// mouse), "touch" (sticks and on-screen buttons), or absent for the machine's own
// (desktop without a touch screen). A scheme asked for on the command line wins.
class ControlSchemeSetting {
 public:
  static constexpr const char* kKey = "control_scheme";
  static constexpr const char* kDesktop = "desktop";
  static constexpr const char* kTouch = "touch";

  // Sets Constants::DEVICE from the command line, the saved choice or the machine.
  static Constants::Device Apply();
  // Saves `device` as the player's choice and applies it.
  static void Choose(Constants::Device device);
};

}  // namespace zr
