#pragma once

#include <functional>
#include <string>

#include "platform/core/vector2.hpp"

namespace zr {

// One event of a scripted input timeline, at a real (unscaled) time.
struct ScriptedInputEvent {
  enum class Kind { Key, Button, Click, Touch, Mouse };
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
};

// Where scripted events go; the input layer installs the receiver.
class ScriptedInput {
 public:
  using Receiver = std::function<void(const ScriptedInputEvent&)>;
  static void SetReceiver(Receiver receiver);
  static bool HasReceiver();
  static void Deliver(const ScriptedInputEvent& event);
};

}  // namespace zr
