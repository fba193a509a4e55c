#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/input/desktop_shortcuts.hpp"
#include "platform/input/input_module.hpp"
#include "platform/input/key.hpp"

namespace zr {
namespace {

using Action = DesktopShortcuts::Action;

// Keys held from one frame, then `last` pressed in the next: what do the shortcuts read?
Action Press(std::vector<std::pair<Key, std::uint8_t>> held, Key last, std::uint8_t source = InputModule::kDevice) {
  Engine engine;
  InputModule& input = engine.Module<InputModule>();
  for (const auto& [key, from] : held) input.QueueKey(key, true, from);
  engine.Tick(1.0 / 60);
  input.QueueKey(last, true, source);
  engine.Tick(1.0 / 60);
  const Action action = DesktopShortcuts::Read(input);
  // Only in the frame the key went down.
  engine.Tick(1.0 / 60);
  EXPECT_EQ(DesktopShortcuts::Read(input), Action::None);
  return action;
}

TEST(DesktopShortcutsTest, TheKeyboardAndTheTimelinePressThemAndControllersNever) {
  ProjectSettings::Load();
  constexpr auto kPad = InputModule::kGamepadOne;
  constexpr auto kScript = InputModule::kScript;
  const Action quit = DesktopShortcuts::kControlQQuits ? Action::Quit : Action::None;
  struct Case {
    const char* what;
    std::vector<std::pair<Key, std::uint8_t>> held;
    Key last;
    std::uint8_t source;
    Action expected;
  };
  const Case cases[] = {
      {"F11", {}, Key::F11, InputModule::kDevice, Action::ToggleFullscreen},
      {"F11 from the timeline", {}, Key::F11, kScript, Action::ToggleFullscreen},
      {"Alt+Enter",
       {{Key::LeftAlt, InputModule::kDevice}},
       Key::Return,
       InputModule::kDevice,
       Action::ToggleFullscreen},
      {"AltGr+keypad Enter",
       {{Key::RightAlt, InputModule::kDevice}},
       Key::KeypadEnter,
       InputModule::kDevice,
       Action::ToggleFullscreen},
      {"Enter alone", {}, Key::Return, InputModule::kDevice, Action::None},
      {"Ctrl+Q", {{Key::LeftControl, InputModule::kDevice}}, Key::Q, InputModule::kDevice, quit},
      {"right Ctrl+Q from the timeline", {{Key::RightControl, kScript}}, Key::Q, kScript, quit},
      {"Q alone", {}, Key::Q, InputModule::kDevice, Action::None},
      // A controller's fire (right trigger) and next weapon (shoulder) press Left Control and Q.
      {"fire and next weapon on a controller", {{Key::LeftControl, kPad}}, Key::Q, kPad, Action::None},
      {"controller fire, keyboard Q", {{Key::LeftControl, kPad}}, Key::Q, InputModule::kDevice, Action::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Press(c.held, c.last, c.source), c.expected);
  }
}

// In a level the player's fire is Left Control ("Fire1") and next weapon Q: a player
// who switches weapons while firing plays on.
TEST(DesktopShortcutsTest, AControlKeyTheGameReadsAsFireMakesNoQuit) {
  if (!DesktopShortcuts::kControlQQuits) GTEST_SKIP() << "no Ctrl+Q on this platform";
  ProjectSettings::Load();
  for (const bool game_reads_fire : {false, true}) {
    SCOPED_TRACE(game_reads_fire ? "in a level" : "in a menu");
    Engine engine;
    InputModule& input = engine.Module<InputModule>();
    input.QueueKey(Key::LeftControl, true);
    engine.Tick(1.0 / 60);
    input.QueueKey(Key::Q, true);
    engine.Tick(1.0 / 60);
    if (game_reads_fire) input.GetButton("Fire1");
    EXPECT_EQ(DesktopShortcuts::Read(input), game_reads_fire ? Action::None : Action::Quit);
    // The mark lasts one frame: in the next, a game that stopped reading gives the key back.
    input.QueueKey(Key::Q, false);
    engine.Tick(1.0 / 60);
    input.QueueKey(Key::Q, true);
    engine.Tick(1.0 / 60);
    EXPECT_EQ(DesktopShortcuts::Read(input), Action::Quit);
  }
}

}  // namespace
}  // namespace zr
