/*
 * Opens a window on SDL's dummy driver and checks how desktop events pass through it. A test
 * pushes events into SDL's queue, and PumpEvents hands them to its two callbacks, one for input
 * and one for focus changes. FocusPolicy and SdlInputBackend turn these into input state, which
 * Input shows after the next engine tick. Other tests compare the window's placement before and
 * after fullscreen, and when it is opened at a remembered position.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "../../support/program_run.hpp"
#include "platform/app/focus_policy.hpp"
#include "platform/core/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/json_file.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_module.hpp"
#include "platform/input/sdl_input_backend.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/window.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

// A real window on SDL's display-less video driver: the focus and quit events the
// desktop would send go through the window's own event pump.
class WindowEventsTest : public ::testing::Test {
 protected:
  // The driver has to be set before the window opens, because SDL reads it when its video starts.
  // The quit request is global and could be left over from an earlier test.
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ProjectSettings::Load();
    Application::ResetQuit();
    window = Window::Open("test", WindowPlacement{});
    ASSERT_NE(window, nullptr);
  }
  // Screen size and quit request outlive the window, so they are put back for the tests that
  // follow.
  void TearDown() override {
    window.reset();
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    Application::ResetQuit();
  }
  // SDL copies the event into its queue, so the local one may go. Nothing is delivered until
  // PumpEvents runs.
  static void Push(Uint32 type, Uint8 window_event = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = window_event;
    SDL_PushEvent(&e);
  }
  ScratchDir dir{"zr_window_events"};
  std::unique_ptr<Window> window;
};

TEST_F(WindowEventsTest, OnlyAnInteractiveTouchRunStandsStillWithoutFocusAndEveryRunStoresTheGame) {
  struct Case {
    bool touch_run;
    bool scripted_run;
    bool stands_still;
  };
  // Of the four combinations only touch without a script stands still; a scripted run has to go on
  // without focus.
  for (const Case c :
       {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(std::string(c.touch_run ? "touch" : "desktop") + (c.scripted_run ? ", scripted" : ", played"));
    Engine engine;
    // A directory per case ("10", "11", "00", "01"), so the saved file found below cannot come
    // from an earlier case.
    const fs::path data = dir / (std::to_string(c.touch_run) + std::to_string(c.scripted_run));
    fs::create_directories(data);
    SavedState::Store().Open(data.string());
    SavedState::SetInt("MONEY", 77);
    InputModule& input = engine.Module<InputModule>();
    FocusPolicy focus(input, c.touch_run, c.scripted_run);
    const auto on_focus = [&focus](bool focused) { focus.OnFocusChanged(focused); };
    input.QueueKey(Key::D, true);
    // A queued key counts as pressed only after a tick.
    engine.Tick(1.0 / 60);
    ASSERT_TRUE(Input::GetKey(Key::D));

    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    window->PumpEvents(nullptr, on_focus);
    EXPECT_EQ(focus.Suspended(), c.stands_still);
    // Read before the next tick, so the file must have been written by the focus change itself.
    const auto saved = ReadTextFile((data / "saved_state.json").string());
    ASSERT_TRUE(saved.has_value()) << "the game is stored the moment the focus goes";
    EXPECT_EQ(nlohmann::json::parse(*saved)["MONEY"], 77);
    // The release also needs a tick to show. The test ticks the engine directly, even while the
    // policy says suspended.
    engine.Tick(1.0 / 60);
    EXPECT_FALSE(Input::GetKey(Key::D)) << "a key held when the focus went is let go";

    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    window->PumpEvents(nullptr, on_focus);
    EXPECT_FALSE(focus.Suspended());
  }
}

// Two events are queued and one pump delivers both, but the input callback must count only the
// key.
TEST_F(WindowEventsTest, KeysReachTheInputThroughThePumpAndWindowEventsDoNot) {
  Engine engine;
  InputModule& input = engine.Module<InputModule>();
  SdlInputBackend backend(input, window->Handle());
  int handed_on = 0;
  const auto on_input = [&](const SDL_Event& e) {
    ++handed_on;
    backend.Handle(e);
  };
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_D;
  SDL_PushEvent(&key);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED);
  window->PumpEvents(on_input, nullptr);
  engine.Tick(1.0 / 60);
  EXPECT_EQ(handed_on, 1);
  EXPECT_TRUE(Input::GetKey(Key::D));
}

TEST_F(WindowEventsTest, TheWholeScreenAndBackReturnsToTheWindowedPlacement) {
  const WindowPlacement before = window->Placement();
  EXPECT_EQ(before.width, WindowPlacement::kDefaultWidth);
  EXPECT_FALSE(before.fullscreen);
  window->ToggleFullscreen();
  // A driver may refuse fullscreen; there is then nothing to return from, so the test is skipped
  // rather than failed.
  if (!window->IsFullscreen()) GTEST_SKIP() << "this video driver cannot fill the screen";
  WindowPlacement full = window->Placement();
  EXPECT_TRUE(full.fullscreen);
  // With the flag cleared on this copy, everything else must equal the windowed placement.
  full.fullscreen = false;
  EXPECT_EQ(full, before) << "the size to return to is kept";
  window->ToggleFullscreen();
  EXPECT_EQ(window->Placement(), before);
}

TEST_F(WindowEventsTest, ARememberedPlaceOffEveryDisplayOpensCentred) {
  SDL_Rect display;
  // SDL needs its video running to answer this, so it is asked before the fixture's window is
  // closed.
  ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
  window.reset();
  struct Case {
    WindowPlacement::Position at;
    bool kept;
  };
  const int right = display.x + display.w;
  // Part of the window on the display is not always enough: 100 pixels inside the right edge keep
  // the position, 10 do not.
  for (const Case c : {Case{{display.x + 100, display.y + 80}, true}, Case{{right - 100, display.y}, true},
                       Case{{right - 10, display.y}, false}, Case{{display.x + 50000, display.y + 50000}, false}}) {
    SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
    WindowPlacement placement;
    placement.width = 800;
    placement.height = 600;
    placement.position = c.at;
    // A new capture for each case, so a message from an earlier case cannot be counted.
    LogCapture log;
    window = Window::Open("test", placement);
    ASSERT_NE(window, nullptr);
    const WindowPlacement opened = window->Placement();
    EXPECT_EQ(opened.width, 800);
    EXPECT_EQ(opened.position == c.at, c.kept);
    EXPECT_EQ(log.Contains("lies off every display"), !c.kept);
    window.reset();
  }
}

}  // namespace
}  // namespace zr
