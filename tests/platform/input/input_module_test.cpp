/*
 * Feeds keys, mouse buttons, touches, controller state and virtual buttons to the InputModule and
 * checks what the static Input calls report. The usual order is to queue a change, run a frame and
 * then read, because queued changes become visible with the next engine tick. A press and its
 * release that arrive together are spread over two frames, so the game cannot miss a short tap.
 * The last test takes the longer way, from JSON text through the InputTimeline module to the same
 * calls.
 */
#include <gtest/gtest.h>

#include "platform/app/input_timeline.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/time.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_module.hpp"
#include "platform/render/screen.hpp"

namespace zr {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class InputModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjectSettings::Load();
    // The height matters to the touch tests: positions are queued with y pointing down and read
    // with y pointing up, so 700 reads as 720 - 700 = 20.
    Screen::SetSize(1280, 720);
    input = &engine.Module<InputModule>();
  }
  void Frame() { engine.Tick(kFrame); }

  Engine engine;
  // Points at a module held by the engine; it is set in SetUp and valid as long as the engine
  // lives.
  InputModule* input = nullptr;
};

TEST_F(InputModuleTest, ATapBetweenTwoFramesIsDownForOneFrameAndUpInTheNext) {
  input->QueueKey(Key::Q, true);
  // Both events wait for the same frame. The press shows there and the release is held back to the
  // next one; applied together, they would leave the key up and the tap unseen.
  input->QueueKey(Key::Q, false);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::Q));
  EXPECT_TRUE(Input::GetKey(Key::Q));
  EXPECT_FALSE(Input::GetKeyUp(Key::Q));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(Key::Q));
  EXPECT_FALSE(Input::GetKey(Key::Q));
  EXPECT_TRUE(Input::GetKeyUp(Key::Q));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(Key::Q));
}

TEST_F(InputModuleTest, AKeyHeldByTwoSourcesStaysDownUntilBothLetGo) {
  input->QueueKey(Key::LeftControl, true, InputModule::kDevice);
  Frame();
  input->SetGamepadButton(1, "righttrigger", true);  // player one's fire stands for Left Control
  // The device lets go in the same frame in which the controller takes over. The key still has a
  // holder, so neither a release nor a gap is reported.
  input->QueueKey(Key::LeftControl, false, InputModule::kDevice);
  Frame();
  EXPECT_TRUE(Input::GetKey(Key::LeftControl));
  EXPECT_FALSE(Input::GetKeyUp(Key::LeftControl));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  input->SetGamepadButton(1, "righttrigger", false);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::LeftControl));
  EXPECT_FALSE(Input::GetButton("Fire1"));
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));
}

TEST_F(InputModuleTest, AxesFollowTheKeysOfOneOrTwoPlayers) {
  struct Case {
    bool two_players;
    Key key;
    float horizontal;
    float horizontal_two;
  };
  // With one player the arrow keys drive both axes, so Right gives 1 and 1, while D leaves the
  // second at 0. With two players the arrows belong to the second alone, and Right gives 0 and 1.
  const Case cases[] = {
      {false, Key::D, 1, 0}, {false, Key::Right, 1, 1}, {false, Key::Left, -1, -1},
      {true, Key::A, -1, 0}, {true, Key::Right, 0, 1},  {true, Key::Left, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(KeyName(c.key)) + (c.two_players ? " two players" : " one player"));
    Input::SetTwoPlayers(c.two_players);
    input->QueueKey(c.key, true);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::GetAxisRaw("HorizontalTwo"), c.horizontal_two);
    // Without this release the key would still be held when the next row reads its axes.
    input->QueueKey(c.key, false);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  }
  EXPECT_EQ(Input::GetAxis("HFire"), 0.0f);  // named by the game, mapped to nothing
}

TEST_F(InputModuleTest, SmoothedAxisRisesOverTimeAndSnapsThroughZeroOnReversal) {
  input->QueueKey(Key::W, true);
  Frame();
  const float first = Input::GetAxis("Vertical");
  EXPECT_GT(first, 0.0f);
  // One frame moves the value only part of the way; the 30 frames that follow, half a second,
  // bring it to its full 1.
  EXPECT_LT(first, 0.2f);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
  input->QueueKey(Key::W, false);
  // The keys swap within one frame. Falling from 1 at the pace of the first frame, the axis would
  // still be above 0.8, so a negative value shows that it jumped through zero.
  input->QueueKey(Key::S, true);
  Frame();
  EXPECT_LT(Input::GetAxis("Vertical"), 0.0f);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
}

TEST_F(InputModuleTest, ControllerSticksDriveTheirPlayersAxesPastTheDeadZone) {
  input->SetGamepadAxis(2, "leftx", 0.1f);
  EXPECT_FALSE(Input::PlayerUsesPad(2)) << "a stick resting within its dead zone";
  // Neither this nor the 0.1 above goes through a frame before PlayerUsesPad is read. The value
  // past the dead zone comes out at its full size with the sign turned, as -0.6.
  input->SetGamepadAxis(2, "lefty", 0.6f);  // SDL's y points down
  EXPECT_TRUE(Input::PlayerUsesPad(2)) << "a stick moved: the player aims with the controller";
  Frame();
  EXPECT_EQ(Input::GetAxisRaw("HorizontalTwo"), 0.0f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("VerticalTwo"), -0.6f);
  // The smoothed reading equals the raw one after a single frame: unlike a key, a stick does not
  // ramp up.
  EXPECT_FLOAT_EQ(Input::GetAxis("VerticalTwo"), -0.6f);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
  input->ClearGamepad(2);
  Frame();
  EXPECT_EQ(Input::GetAxisRaw("VerticalTwo"), 0.0f);
}

TEST_F(InputModuleTest, TouchesKeepTheirStartOrderAndShowEndedForOneFrame) {
  input->QueueTouch(4, TouchPhase::Began, {100, 700});  // y down: near the bottom
  input->QueueTouch(7, TouchPhase::Began, {900, 100});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).finger_id, 4);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 20}));

  // Finger 4 sends nothing this frame and so reads as Stationary; finger 7 goes from x = 900 to
  // 910, a delta of 10.
  input->QueueTouch(7, TouchPhase::Moved, {910, 100});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(1).delta_position, (Vector2{10, 0}));

  // An ended touch keeps its index for the frame that reports the end and is dropped in the next,
  // so code that follows a finger has to go by finger_id.
  input->QueueTouch(4, TouchPhase::Ended, {100, 700});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).finger_id, 7);  // the index moved: the old one names no touch now
}

TEST_F(InputModuleTest, ATouchThatBeginsAndEndsBetweenFramesStillBegins) {
  input->QueueTouch(0, TouchPhase::Began, {10, 10});
  // The end is held back as a key's release is: Began in the first frame, Ended in the second, no
  // touch in the third.
  input->QueueTouch(0, TouchPhase::Ended, {10, 10});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputModuleTest, VirtualButtonPressedAndReleasedInOneFrameReadsDownForAWholeFrame) {
  // Running a frame first places the press between two frames, as when game code presses the
  // button partway through its own.
  Frame();
  Input::PressVirtualButton("Activate");
  Input::ReleaseVirtualButton("Activate");
  EXPECT_FALSE(Input::GetButtonDown("Activate"));  // readers of this frame see nothing yet
  Frame();
  EXPECT_TRUE(Input::GetButtonDown("Activate"));
  EXPECT_TRUE(Input::GetButton("Activate"));
  Frame();
  EXPECT_FALSE(Input::GetButtonDown("Activate"));
  EXPECT_TRUE(Input::GetButtonUp("Activate"));
  EXPECT_FALSE(Input::GetButton("Activate"));
}

TEST_F(InputModuleTest, KeysWorkWhileTheGameIsPaused) {
  // A time scale of 0 stops game time, yet the frames go on taking in queued input; otherwise a
  // key could not close a pause menu.
  Time::SetTimeScale(0.0f);
  Frame();
  input->QueueKey(Key::Escape, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
}

TEST_F(InputModuleTest, ReleasingEverythingLetsGoOfKeysButtonsAndFingers) {
  input->QueueKey(Key::Space, true);
  input->QueueMouseButton(0, true);
  input->QueueTouch(1, TouchPhase::Began, {5, 5});
  Input::PressVirtualButton("Shoot");
  // Everything has to be held before ReleaseAll, so that the next frame has a release to report
  // for each kind of input.
  Frame();
  input->ReleaseAll();
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetButtonUp("Shoot"));
  ASSERT_EQ(Input::TouchCount(), 1);
  // Canceled rather than Ended, so the game can tell this from a finger that was lifted.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST(InputTimelineToInput, ScriptedEventsReachTheGameInTheFrameTheyAreDue) {
  ProjectSettings::Load();
  Engine engine;
  std::string error;
  auto events = InputTimeline::Parse(R"([
    {"t": 0, "key": "D", "down": true},
    {"t": 0, "button": "Shoot", "down": true},
    {"t": 0, "touch": {"id": 3, "phase": "began", "x": 200, "y": 600}},
    {"t": 0, "mouse": {"x": 640, "y": 100, "button": 0, "down": true}},
    {"t": 0.05, "key": "D", "down": false}
  ])",
                                     error);
  // Stops the test before the result is dereferenced, and shows the parser's message.
  ASSERT_TRUE(events) << error;
  engine.Module<InputTimeline>().SetEvents(*events);
  engine.Module<InputModule>();
  engine.Tick(kFrame);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_TRUE(Input::GetButtonDown("Shoot"));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  EXPECT_EQ(Input::MousePosition(), (Vector2{640, 620}));
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).finger_id, 3);
  // The release of D is due at 0.05 s, which is three frames of 1/60 s; with the tick above, four
  // have run by the time the axis is read.
  for (int i = 0; i < 3; ++i) engine.Tick(kFrame);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

}  // namespace
}  // namespace zr
