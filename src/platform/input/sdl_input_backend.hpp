#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include <SDL.h>

#include "platform/input/key.hpp"

namespace zr {

class InputModule;

// Turns SDL's keyboard, mouse, touch and game-controller events into input events:
// physical pixels with y down, small finger ids, controllers by small ids (the input
// module gives each to a player). Controllers rumble where they can. When the input module asks for it, the left
// mouse button also drives finger 0, so the touch controls work on a desktop.
class SdlInputBackend {
 public:
  SdlInputBackend(InputModule& input, SDL_Window* window);
  ~SdlInputBackend();
  SdlInputBackend(const SdlInputBackend&) = delete;
  SdlInputBackend& operator=(const SdlInputBackend&) = delete;

  // False when the event is not an input event.
  bool Handle(const SDL_Event& event);

  static std::optional<Key> KeyFromScancode(SDL_Scancode code);

 private:
  struct Controller {
    SDL_GameController* handle = nullptr;
    int pad = 0;
  };

  float PixelScaleX() const;
  float PixelScaleY() const;
  int FingerSlot(SDL_FingerID finger, bool begin);
  void OpenController(int device_index);
  void CloseController(SDL_JoystickID instance);

  InputModule& m_input;
  SDL_Window* m_window;
  std::map<SDL_FingerID, int> m_fingers;
  std::map<SDL_JoystickID, Controller> m_controllers;
  bool m_mouse_touch_down = false;
};

}  // namespace zr
