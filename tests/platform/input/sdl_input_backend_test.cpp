/*
 * Hands SDL events built by hand to SdlInputBackend and checks what game code reads from Input.
 * Handle passes an event on to the input module the backend was built with, and the following
 * engine tick makes it readable. The tests cover keys, a mouse standing in for a finger, and real
 * fingers.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_module.hpp"
#include "platform/input/sdl_input_backend.hpp"
#include "platform/render/screen.hpp"

namespace zr {
namespace {

// The event starts zeroed, so its mouse id is 0, an ordinary mouse, unless a test overwrites it.
SDL_Event Button(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class SdlInputBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjectSettings::Load();
    Screen::SetSize(1280, 720);
  }
  Engine engine;
  // Members are built in the order they are declared: the module comes from the engine and the
  // backend refers to the module, so this order has to stay.
  InputModule& input = engine.Module<InputModule>();
  SdlInputBackend backend{input, nullptr};
};

TEST_F(SdlInputBackendTest, KeysArePhysicalPositionsAndRepeatsAreIgnored) {
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.scancode = SDL_SCANCODE_KP_0;
  EXPECT_TRUE(backend.Handle(down));
  engine.Tick(1.0 / 60);
  EXPECT_TRUE(Input::GetKeyDown(Key::Keypad0));
  // SDL marks the events it sends while a key is held down. They must not make a second down edge,
  // yet the key stays held.
  down.key.repeat = 1;
  backend.Handle(down);
  engine.Tick(1.0 / 60);
  EXPECT_FALSE(Input::GetKeyDown(Key::Keypad0));
  EXPECT_TRUE(Input::GetKey(Key::Keypad0));
  EXPECT_EQ(SdlInputBackend::KeyFromScancode(SDL_SCANCODE_W), Key::W);
  EXPECT_EQ(SdlInputBackend::KeyFromScancode(SDL_SCANCODE_0), Key::Digit0);
  EXPECT_EQ(SdlInputBackend::KeyFromScancode(SDL_SCANCODE_RCTRL), Key::RightControl);
}

TEST_F(SdlInputBackendTest, TheMouseActsAsFingerZeroInATouchRunOnADesktop) {
  input.SetMouseEmulatesTouch(true);
  backend.Handle(Button(SDL_MOUSEBUTTONDOWN, 100, 700));
  engine.Tick(1.0 / 60);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).finger_id, 0);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 20}));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 150;
  move.motion.y = 700;
  // No finger event is sent in this test: press, motion and release of the mouse alone become
  // Began, Moved and Ended.
  backend.Handle(move);
  engine.Tick(1.0 / 60);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  backend.Handle(Button(SDL_MOUSEBUTTONUP, 150, 700));
  engine.Tick(1.0 / 60);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputBackendTest, FingersGetSmallIdsAndPixelPositionsAndTouchMiceAreDropped) {
  backend.Handle(Finger(SDL_FINGERDOWN, 987654321, 0.25f, 0.5f));
  backend.Handle(Finger(SDL_FINGERDOWN, 42, 0.75f, 1.0f));
  // SDL can also report a touch as a mouse press under a special mouse id. Passing it on would
  // count the finger twice, as a touch and as mouse button 0.
  SDL_Event synthetic = Button(SDL_MOUSEBUTTONDOWN, 320, 360);
  synthetic.button.which = SDL_TOUCH_MOUSEID;
  backend.Handle(synthetic);
  engine.Tick(1.0 / 60);
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).finger_id, 0);
  EXPECT_EQ(Input::GetTouch(1).finger_id, 1);
  // 0.25 * 1280 = 320 and 720 - 0.5 * 720 = 360. The second finger, at the very bottom, gets y =
  // 0.
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{320, 360}));
  EXPECT_EQ(Input::GetTouch(1).position, (Vector2{960, 0}));
  EXPECT_FALSE(Input::GetMouseButton(0));
  backend.Handle(Finger(SDL_FINGERUP, 987654321, 0.25f, 0.5f));
  backend.Handle(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));  // takes the freed id 0
  engine.Tick(1.0 / 60);
  // The first tick still lists the lifted finger as Ended and the second drops it. Finger 42 then
  // moves to index 0, and the new finger stands at index 1 with the reused id.
  engine.Tick(1.0 / 60);
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).finger_id, 0);
}

}  // namespace
}  // namespace zr
