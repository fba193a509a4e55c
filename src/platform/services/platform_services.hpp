#pragma once

#include <string>
#include <string_view>

#include "platform/services/system_language.hpp"

namespace zr {

// What the game asks of the device and the application: its language, the version
// string, opening an outside page, the frame-rate cap and quitting, and the window
// layer's report of focus changes.
class PlatformServices {
 public:
  static SystemLanguage DeviceLanguage() { return DeviceSystemLanguage(); }
  static std::string Version();
  // Hands an http, https or mailto address to the system's browser or mail program
  // (never through a shell). Anything else, and addresses with spaces or control
  // characters, is refused and logged. Headless runs log the address and open
  // nothing. False when refused or when the system could not open it.
  static bool OpenUrl(std::string_view url);
  static bool IsOpenableUrl(std::string_view url);
  static void SetTargetFrameRate(int fps);
  // Ends the run after this frame with an orderly teardown.
  static void Quit();
  // Called by the window layer when the application loses or regains the focus (on a
  // phone: goes to the background or returns). Losing it writes the saved state out;
  // either way the next frame's time is clamped as after a scene load, so the time
  // spent away does not reach the game.
  static void OnFocusChanged(bool focused);
};

}  // namespace zr
