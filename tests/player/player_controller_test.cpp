#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/application.hpp"
#include "platform/input/input_module.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "player/player_controller.hpp"
#include "player/target_aim_to_enemy.hpp"
#include "player_test_support.hpp"

namespace zr {
namespace {

using player_test::PlayerWorld;

class PlayerControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    body = world.Spawn("Body", {0, 0});
    controller = body->GetComponent<PlayerController>();
    marker = body->GetComponentInChildren<TargetAIMtoEnemy>(true);
  }
  InputModule& Input() { return world.engine.Module<InputModule>(); }
  // Window pixels are y down; the stick works in screen pixels, y up.
  void Touch(int finger, TouchPhase phase, float x, float y_up) { Input().QueueTouch(finger, phase, {x, 720 - y_up}); }

  PlayerWorld world;
  Object* body = nullptr;
  PlayerController* controller = nullptr;
  TargetAIMtoEnemy* marker = nullptr;
};

TEST_F(PlayerControllerTest, LocksTheNearestEnemyInSightAndNeverOneBehindAWall) {
  // The gun slot is 1 unit up. A wall stands between the player and the near enemy.
  world.Spawn("Wall", {2, 1});
  Object* hidden = world.Spawn("Enemy", {3, 1});
  Object* open = world.Spawn("Enemy", {-6, 1});
  world.Spawn("Enemy", {0, 13});  // outside the radius
  world.Run(1.2);
  EXPECT_EQ(controller->GetEnemyTarget(), open);
  EXPECT_FALSE(marker->IsHidden());
  EXPECT_EQ(marker->Target(), open);

  // With the open one gone, nothing in sight: the target is dropped and the marker hidden.
  world.engine.Destroy(open);
  world.Run(0.2);
  EXPECT_EQ(controller->GetEnemyTarget(), nullptr);
  EXPECT_TRUE(marker->IsHidden());
  EXPECT_NE(hidden, nullptr);
}

TEST_F(PlayerControllerTest, LocksTheNearestOfSeveralInSightWhicheverEnteredFirst) {
  world.Spawn("Enemy", {7, 1});
  world.Spawn("Enemy", {-5, 1});
  Object* nearest = world.Spawn("Enemy", {0, 4});
  // A nearer one behind a wall does not stop the search short.
  world.Spawn("Wall", {1, 1});
  world.Spawn("Enemy", {2, 1});
  world.Run(1.2);
  EXPECT_EQ(controller->GetEnemyTarget(), nearest);
}

TEST_F(PlayerControllerTest, AimsAtALockedTargetAndFacesIt) {
  world.Spawn("Enemy", {-4, 4});
  world.Run(1.2);
  const Vector2 aim = controller->GetAim();
  EXPECT_NEAR(aim.x, -0.8f, 1e-3f);
  EXPECT_NEAR(aim.y, 0.6f, 1e-3f);
  EXPECT_EQ(controller->GetEyeDir(), Constants::EyeDir::LEFT);
  EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, -1.0f);
  // Facing left the aim pivot turns the other way, and is drawn pointing up-left.
  const Vector2 right = body->Find("AIM")->GetTransform().WorldMatrix().Apply({1, 0}) -
                        body->Find("AIM")->GetTransform().WorldMatrix().Apply({0, 0});
  EXPECT_NEAR(right.x, -0.8f, 1e-3f);
  EXPECT_NEAR(right.y, 0.6f, 1e-3f);
}

TEST_F(PlayerControllerTest, ATouchStickOnTheLeftHalfMovesThePlayerAndABlockStopsIt) {
  world.Run(0.1);
  Touch(0, TouchPhase::Began, 200, 200);
  world.Run(1.0 / 60.0);
  Touch(0, TouchPhase::Moved, 300, 200);
  world.Run(0.5);
  EXPECT_NEAR(controller->GetStickDirection().x, 1.0f, 1e-4f);
  EXPECT_GT(body->GetComponent<Rigidbody2D>()->Velocity().x, 3.0f);
  EXPECT_EQ(controller->GetEyeDir(), Constants::EyeDir::RIGHT);

  // A block drops the stick; lifting it does not bring the old stick back.
  Constants::IS_BLOCK_CONTROLL = true;
  world.Run(0.5);
  EXPECT_LT(body->GetComponent<Rigidbody2D>()->Velocity().Magnitude(), 0.1f);
  Constants::IS_BLOCK_CONTROLL = false;
  Touch(0, TouchPhase::Moved, 320, 200);
  world.Run(0.3);
  EXPECT_FLOAT_EQ(controller->GetStickDirection().x, 0.0f);
  EXPECT_LT(body->GetComponent<Rigidbody2D>()->Velocity().Magnitude(), 0.1f);
}

TEST_F(PlayerControllerTest, ATouchThatBeginsOnTheRightHalfIsNoStickAndAStillFingerGivesNoDirection) {
  world.Run(0.1);
  Touch(1, TouchPhase::Began, 1000, 200);
  world.Run(0.1);
  Touch(1, TouchPhase::Moved, 1100, 200);
  world.Run(0.2);
  EXPECT_FLOAT_EQ(controller->GetStickDirection().x, 0.0f);
  // A finger held where it began: zero length, and no NaN reaches the force or the aim.
  Touch(0, TouchPhase::Began, 200, 200);
  world.Run(0.3);
  const Vector2 d = controller->GetStickDirection();
  EXPECT_EQ(d.x, 0.0f);
  EXPECT_EQ(d.y, 0.0f);
  EXPECT_FALSE(std::isnan(body->GetTransform().Position().x));
  EXPECT_FALSE(std::isnan(controller->GetAim().x));
}

TEST(ControlScheme, FlagsChooseItAndADesktopWithoutATouchScreenPlaysWithKeyboardAndMouse) {
  Engine engine;
  using Scheme = Application::ControlScheme;
  using Device = Constants::Device;
  struct Case {
    Scheme requested;
    bool touch_screen;
    Device expected;
  };
  const Case cases[] = {
      {Scheme::Automatic, false, Device::DESKTOP},
      {Scheme::Automatic, true, Device::MOBILE},
      {Scheme::Desktop, true, Device::DESKTOP},
      {Scheme::Touch, false, Device::MOBILE},
  };
  const Scheme old_scheme = Application::RequestedControlScheme();
  const bool old_touch = Application::HasTouchScreen();
  for (const Case& c : cases) {
    Application::SetRequestedControlScheme(c.requested);
    Application::SetHasTouchScreen(c.touch_screen);
    EXPECT_EQ(Constants::SelectDevice(), c.expected);
    EXPECT_EQ(Constants::DEVICE, c.expected);
  }
  Application::SetRequestedControlScheme(old_scheme);
  Application::SetHasTouchScreen(old_touch);
}

}  // namespace
}  // namespace zr
