/*
 * Translates SDL events into calls on the input module, which queues them for its next sample.
 * Handle is the entry point: it maps scancodes to keys, scales positions to screen pixels, and
 * replaces SDL's finger and controller ids with small numbers. Two maps carry that numbering
 * between events, from the down or connect event to the matching up or removal. The constructor
 * also installs a rumble callback that works on the open controllers.
 */
#include "platform/input/sdl_input_backend.hpp"

#include <algorithm>
#include <set>

#include "platform/core/log.hpp"
#include "platform/input/input_module.hpp"
#include "platform/render/screen.hpp"

namespace zr {

SdlInputBackend::SdlInputBackend(InputModule& input, SDL_Window* window) : m_input(input), m_window(window) {
  // Touches reach us as touches; SDL's mouse made from them would click twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Opens the controllers already plugged in. SDL may announce the same ones again as added;
  // OpenController drops the repeat.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
  m_input.SetRumbleSink([this](int pad, float strength, float seconds) {
    for (auto& [id, c] : m_controllers) {
      if (c.pad != pad) continue;
      // Scales 0 to 1 onto SDL's 16-bit range, so 1 becomes 65535 and 0.5 becomes 32767;
      // `strength` must stay within 0 to 1 to fit. Seconds become milliseconds: 0.25 is 250.
      const auto level = static_cast<Uint16>(strength * 0xFFFF);
      SDL_GameControllerRumble(c.handle, level, level, static_cast<Uint32>(seconds * 1000.0f));
    }
  });
}

SdlInputBackend::~SdlInputBackend() {
  // The callback holds `this` and reads the controller map, so it has to go before the handles are
  // closed.
  m_input.SetRumbleSink(nullptr);
  for (auto& [id, c] : m_controllers) SDL_GameControllerClose(c.handle);
}

std::optional<Key> SdlInputBackend::KeyFromScancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  // The range arithmetic needs Key to list these keys in SDL's order: SDL_SCANCODE_3 is 2 past
  // SDL_SCANCODE_1 and gives Digit3. SDL puts 0 after 9, on the keypad as well, while Key puts it
  // before 1, so both zeros are handled in the switch.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
    return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
  }
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) {
    return static_cast<Key>(static_cast<int>(Key::Keypad1) + (code - SDL_SCANCODE_KP_1));
  }
  switch (code) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_KP_0: return Key::Keypad0;
    case SDL_SCANCODE_KP_ENTER: return Key::KeypadEnter;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    default: return std::nullopt;
  }
}

// SDL reports the mouse in window units, which can differ from pixels on a high-density display: a
// screen 1280 wide in a 640 wide window gives 2, so x 100 becomes 200. Without a window or with a
// zero width the scale is 1.
float SdlInputBackend::PixelScaleX() const {
  int w = 0, h = 0;
  if (m_window) SDL_GetWindowSize(m_window, &w, &h);
  return w > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(w) : 1.0f;
}

float SdlInputBackend::PixelScaleY() const {
  int w = 0, h = 0;
  if (m_window) SDL_GetWindowSize(m_window, &w, &h);
  return h > 0 ? static_cast<float>(Screen::Height()) / static_cast<float>(h) : 1.0f;
}

int SdlInputBackend::FingerSlot(SDL_FingerID finger, bool begin) {
  if (auto it = m_fingers.find(finger); it != m_fingers.end()) return it->second;
  // A move or lift of a finger whose start was not seen gets no id, and Handle drops it.
  if (!begin) return -1;
  // The smallest id no finger holds, as phones number their touches.
  std::set<int> used;
  for (const auto& [f, slot] : m_fingers) used.insert(slot);
  // With ids 0 and 2 held, the next finger gets 1.
  int slot = 0;
  while (used.count(slot)) ++slot;
  m_fingers[finger] = slot;
  return slot;
}

// Takes SDL's device index, which shifts as devices come and go, so the map is keyed by the
// instance id instead.
void SdlInputBackend::OpenController(int device_index) {
  if (!SDL_IsGameController(device_index)) return;
  SDL_GameController* handle = SDL_GameControllerOpen(device_index);
  if (!handle) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
  // SDL counts opens of the same controller, so this close only gives back the extra one and the
  // stored handle stays valid.
  if (m_controllers.count(id)) {
    SDL_GameControllerClose(handle);
    return;
  }
  const int pad = m_input.FreePadId();
  m_controllers[id] = {handle, pad};
  // SDL may have no name and return null, which a std::string cannot be built from.
  const char* name = SDL_GameControllerName(handle);
  m_input.ConnectPad(pad, name ? name : "");
}

void SdlInputBackend::CloseController(SDL_JoystickID instance) {
  auto it = m_controllers.find(instance);
  if (it == m_controllers.end()) return;
  m_input.DisconnectPad(it->second.pad);
  SDL_GameControllerClose(it->second.handle);
  m_controllers.erase(it);
}

bool SdlInputBackend::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat of a held key is swallowed, so one press queues one down event.
      if (e.key.repeat) return true;
      if (const auto key = KeyFromScancode(e.key.keysym.scancode)) m_input.QueueKey(*key, e.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      const Vector2 p{static_cast<float>(e.motion.x) * PixelScaleX(), static_cast<float>(e.motion.y) * PixelScaleY()};
      m_input.QueueMouseMove(p);
      // While the mouse stands for finger 0, its moves are that finger's moves too, but only
      // between the emulated start and end.
      if (m_mouse_touch_down) m_input.QueueTouch(0, TouchPhase::Moved, p);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const Vector2 p{static_cast<float>(e.button.x) * PixelScaleX(), static_cast<float>(e.button.y) * PixelScaleY()};
      // The position goes in ahead of the button, so the press applies where the click happened
      // even if no motion event came first.
      m_input.QueueMouseMove(p);
      // Left is 0 and right is 1; the middle button and any extra ones all count as 2.
      const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      m_input.QueueMouseButton(button, down);
      // The comparison drops a release without an emulated start, as when emulation is switched on
      // while the button is already held.
      if (button == 0 && m_input.MouseEmulatesTouch() && down != m_mouse_touch_down) {
        m_mouse_touch_down = down;
        m_input.QueueTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, p);
      }
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool begin = e.type == SDL_FINGERDOWN;
      const int slot = FingerSlot(e.tfinger.fingerId, begin);
      if (slot < 0) return true;
      // SDL gives finger positions as fractions of the window, so these scale by the screen size
      // directly: 0.5 on a 1280 wide screen is 640.
      const Vector2 p{e.tfinger.x * static_cast<float>(Screen::Width()),
                      e.tfinger.y * static_cast<float>(Screen::Height())};
      const TouchPhase phase = begin                    ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
      m_input.QueueTouch(slot, phase, p);
      // The id is released only after the end has been queued under it; the next finger down may
      // then reuse it.
      if (e.type == SDL_FINGERUP) m_fingers.erase(e.tfinger.fingerId);
      return true;
    }
    // For an added device `which` is a device index, for a removed one an instance id, so the two
    // calls take different kinds of number.
    case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which); return true;
    case SDL_CONTROLLERAXISMOTION: {
      auto it = m_controllers.find(e.caxis.which);
      if (it == m_controllers.end()) return true;
      const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
      // SDL's axis runs from -32768 to 32767. Dividing by 32767 makes full positive exactly 1, and
      // the clamp brings the slight excess at -32768 back to -1.
      if (name) m_input.QueuePadAxis(it->second.pad, name, std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f));
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = m_controllers.find(e.cbutton.which);
      if (it == m_controllers.end()) return true;
      const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
      if (name) m_input.QueuePadButton(it->second.pad, name, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    }
    // False means the event is none of the kinds handled here; input events that were dropped
    // above still answer true.
    default: return false;
  }
}

}  // namespace zr
