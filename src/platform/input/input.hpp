#pragma once

#include <string>
#include <vector>

#include "platform/core/vector2.hpp"
#include "platform/input/key.hpp"
#include "platform/input/touch.hpp"

namespace zr {

// What the game reads of the keyboard, mouse, touches, controllers and on-screen
// buttons in the current frame (the running engine's input module).
class Input {
 public:
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  // Named axes of the settings ("Horizontal", "VerticalTwo"); unknown names read 0.
  static float GetAxis(const std::string& name);
  static float GetAxisRaw(const std::string& name);
  // "Fire1" and the on-screen virtual buttons ("Shoot", "Shoot2", "Activate").
  static bool GetButton(const std::string& name);
  static bool GetButtonDown(const std::string& name);
  static bool GetButtonUp(const std::string& name);
  // Presses or releases a virtual button from code; readers see it from the next
  // frame on, a press released at once still reads "went down" for a whole frame.
  static void PressVirtualButton(const std::string& name);
  static void ReleaseVirtualButton(const std::string& name);
  // Pixels from the bottom-left corner, y up.
  static Vector2 MousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static int TouchCount();
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& Touches();
  // Switches the keyboard axes between one player and two players sharing it.
  static void SetTwoPlayers(bool two);
  // A player's (1 or 2) controller: whether the player last played with it, the right
  // stick's aim past its dead zone (zero while it rests), and a rumble where it can.
  static bool PlayerUsesPad(int player);
  static Vector2 PadAim(int player);
  static void Rumble(int player, float strength, float seconds);
  // True in the frame after the controller a player used was disconnected.
  static bool PadInUseLost();
};

}  // namespace zr
