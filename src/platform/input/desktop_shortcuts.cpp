#include "platform/input/desktop_shortcuts.hpp"

#include <initializer_list>

#include "platform/input/input_module.hpp"

namespace zr {
namespace {

constexpr std::uint8_t kTyped = InputModule::kDevice | InputModule::kScript;

bool Held(const InputModule& input, std::initializer_list<Key> keys) {
  for (Key k : keys) {
    if (input.KeyHolders(k) & kTyped) return true;
  }
  return false;
}

bool WentDown(const InputModule& input, std::initializer_list<Key> keys) {
  for (Key k : keys) {
    if (input.WentDown(k) && (input.KeyHolders(k) & kTyped)) return true;
  }
  return false;
}

// A Control key held and not read by the game in this frame: in a level Left Control
// fires and Q switches weapons, and firing while switching must not end the game.
bool FreeControlHeld(const InputModule& input) {
  for (Key k : {Key::LeftControl, Key::RightControl}) {
    if ((input.KeyHolders(k) & kTyped) && !input.ReadByGame(k)) return true;
  }
  return false;
}

}  // namespace

DesktopShortcuts::Action DesktopShortcuts::Read(const InputModule& input) {
  if (WentDown(input, {Key::F11})) return Action::ToggleFullscreen;
  if (WentDown(input, {Key::Return, Key::KeypadEnter}) && Held(input, {Key::LeftAlt, Key::RightAlt})) {
    return Action::ToggleFullscreen;
  }
  if (kControlQQuits && WentDown(input, {Key::Q}) && FreeControlHeld(input)) {
    return Action::Quit;
  }
  return Action::None;
}

}  // namespace zr
