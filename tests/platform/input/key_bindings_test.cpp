#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_module.hpp"
#include "platform/input/key_bindings.hpp"
#include "platform/render/screen.hpp"

namespace zr {
namespace {

using Action = KeyBindings::Action;
constexpr double kFrame = 1.0 / 60.0;

TEST(KeyBindingsTest, RebindingTakesTheKeyFromTheOtherActionOfThatPlayerOnly) {
  KeyBindings b;
  EXPECT_TRUE(b.IsDefault());
  // Player one's next weapon on W, which was player one's walk up: up has none now.
  EXPECT_EQ(b.Rebind(1, Action::NextWeapon, Key::W), Action::Up);
  EXPECT_EQ(b.KeyOf(1, Action::NextWeapon), Key::W);
  EXPECT_EQ(b.KeyOf(1, Action::Up), std::nullopt);
  // The game asks for the defaults: Q reads W, W (up's default) reads nothing.
  EXPECT_EQ(b.Resolve(Key::Q), Key::W);
  EXPECT_EQ(b.Resolve(Key::W), std::nullopt);
  EXPECT_EQ(b.Resolve(Key::Escape), Key::Escape);  // no action's key
  // Player two may use a key player one has; a free key frees nothing.
  EXPECT_EQ(b.Rebind(2, Action::Fire, Key::W), std::nullopt);
  EXPECT_EQ(b.KeyOf(1, Action::NextWeapon), Key::W);
  EXPECT_EQ(b.Rebind(1, Action::Up, Key::Digit8), std::nullopt);
  b.Reset();
  EXPECT_TRUE(b.IsDefault());
  EXPECT_EQ(b.KeyOf(2, Action::Fire), Key::RightControl);
}

TEST(KeyBindingsTest, TheyAreSavedAndLoadedBackWithUnknownEntriesLeftAtTheirDefault) {
  Engine engine;
  KeyBindings b;
  b.Rebind(1, Action::Fire, Key::W);
  b.Rebind(2, Action::Use, Key::Keypad5);
  b.Save();
  EXPECT_EQ(SavedState::GetString("KEY_pl_1_fire"), "W");
  EXPECT_EQ(SavedState::GetString("KEY_pl_1_up"), "");
  SavedState::SetString("KEY_pl_2_super", "Hyperspace");
  const KeyBindings loaded = KeyBindings::Load();
  EXPECT_EQ(loaded.KeyOf(1, Action::Fire), Key::W);
  EXPECT_EQ(loaded.KeyOf(1, Action::Up), std::nullopt);
  EXPECT_EQ(loaded.KeyOf(2, Action::Use), Key::Keypad5);
  EXPECT_EQ(loaded.KeyOf(2, Action::Super), Key::J);
}

// Through the input module: the rebound key drives the game's queries, axes and named
// buttons, and a controller still presses the action.
TEST(KeyBindingsTest, TheGameReadsTheNewKeyAndControllersKeepTheirActions) {
  ProjectSettings::Load();
  Screen::SetSize(1280, 720);
  Engine engine;
  InputModule& input = engine.Module<InputModule>();
  KeyBindings b;
  b.Rebind(1, Action::Fire, Key::K);
  b.Rebind(1, Action::Left, Key::Z);
  input.SetBindings(b);
  struct Case {
    const char* what;
    Key pressed;
    bool fire;
    float horizontal;
  };
  const Case cases[] = {
      {"the new fire key", Key::K, true, 0},
      {"the old fire key", Key::LeftControl, false, 0},
      {"the new left", Key::Z, false, -1},
      {"the old left", Key::A, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input.QueueKey(c.pressed, true);
    engine.Tick(kFrame);
    EXPECT_EQ(Input::GetButton("Fire1"), c.fire);
    EXPECT_EQ(Input::GetKey(Key::LeftControl), c.fire);
    EXPECT_EQ(Input::GetKeyDown(Key::LeftControl), c.fire);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
    input.QueueKey(c.pressed, false);
    engine.Tick(kFrame);
  }
  input.SetGamepadButton(1, "righttrigger", true);
  engine.Tick(kFrame);
  EXPECT_TRUE(Input::GetButton("Fire1"));
}

}  // namespace
}  // namespace zr
