#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/vector2.hpp"

namespace zr {

// One event of a scripted input timeline, at a real (unscaled) time.
struct ScriptedInputEvent {
  enum class Kind { Key, Button, Click, Touch, Mouse, PadButton, PadAxis, PadConnection };
  double t = 0.0;
  Kind kind = Kind::Key;
  // Key name ("D", "Space", "Escape"), virtual button name ("Shoot") or widget path.
  std::string name;
  bool down = false;
  int touch_id = 0;
  // "began", "moved", "stationary", "ended", "canceled"
  std::string phase;
  // Pixels, y down from the top of the window, as the devices report them.
  Vector2 position{};
  int mouse_button = -1;
  // A controller's id; its button or axis is `name` (SDL's names), an axis `value`
  // runs from -1 to 1, and `down` also says whether it connects or disconnects.
  int pad = 0;
  float value = 0.0f;
};

// Where scripted events go; the input layer installs the receiver.
class ScriptedInput {
 public:
  using Receiver = std::function<void(const ScriptedInputEvent&)>;
  static void SetReceiver(Receiver receiver);
  static bool HasReceiver();
  static void Deliver(const ScriptedInputEvent& event);

  // A scripted event that cannot be played as written (a click on a widget that is not
  // in the scene at its time) makes the timeline malformed: the runner stops with the
  // first such reason.
  static void Reject(std::string reason);
  static std::optional<std::string> Rejection();
};

}  // namespace zr
