/*
 * Checks the follow camera and the camera shake by sending them the same bus events the game uses
 * and reading transforms after known time steps. MakeRig builds a rig with given map limits, and
 * Target supplies something to follow. The follow cases call FollowStep directly with a 0.02 s
 * step so that the arithmetic is exact, while the window and shake cases let the engine tick.
 * Messenger, Screen and CameraShake::PercentComplete are reached statically, so listeners and
 * window size are not tied to one rig.
 */
#include <gtest/gtest.h>

#include "../support/game_test_helpers.hpp"
#include "foundations/game_events.hpp"
#include "level/camera/auto_follow_cam_script.hpp"
#include "level/camera/camera_shake.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"

namespace zr {
namespace {

// A rig as the levels author it: root with the follow script, "Pivot/Main Camera" with
// an orthographic camera (size 5 in the 1280 × 720 window: a view of 17.8 × 10 units).
class CameraRig : public ::testing::Test {
 protected:
  // The limits are edges, not sizes: m_map_width takes the right edge and m_map_heigth the bottom
  // one. Limits of -20 and 20 thus describe a map 40 units wide.
  AutoFollowCamScript* MakeRig(float left, float top, float right, float bottom) {
    Object* root = engine.CreateObject("Rig");
    root->SetActive(false);
    Object* pivot = engine.CreateObject("Pivot", root);
    Object* cam = engine.CreateObject("Main Camera", pivot);
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(5.0f);
    auto* rig = root->AddComponent<AutoFollowCamScript>();
    test::SetField(rig, "m_map_x", left);
    test::SetField(rig, "m_map_y", top);
    test::SetField(rig, "m_map_width", right);
    test::SetField(rig, "m_map_heigth", bottom);
    root->SetActive(true);
    // One step runs before the rig is handed out, so the half sizes are read after it has had a
    // frame.
    test::Step(engine);
    return rig;
  }
  Object* Target(float x, float y) {
    Object* t = engine.CreateObject("Target");
    t->GetTransform().SetPosition({x, y, 0});
    return t;
  }

  Engine engine;
};

TEST_F(CameraRig, FollowsGeometricallyAndStopsAtTheLimits) {
  AutoFollowCamScript* rig = MakeRig(-10000, 10000, 10000, -10000);
  EXPECT_NEAR(rig->HalfWidth(), 5.0f * 16.0f / 9.0f, 1e-3);
  EXPECT_NEAR(rig->HalfHeight(), 5.0f, 1e-3);
  Object* target = Target(0, 0);
  // Sent while the target is still at the origin, because a rig jumps straight to a newly given
  // target. Moving the target afterwards leaves a gap of 10 to close.
  Messenger::Broadcast(GameEvents::SET_TRSF_TO_CAM, target);
  target->GetTransform().SetPosition({10, 0, 0});
  // Speed 5 over a 0.02 s step closes a tenth of the gap.
  rig->FollowStep(0.02f);
  EXPECT_NEAR(rig->GetTransform().Position().x, 1.0f, 1e-4);
  rig->FollowStep(0.02f);
  // The remaining gap is 9, and a tenth of it is 0.9: 1.0 + 0.9 = 1.9.
  EXPECT_NEAR(rig->GetTransform().Position().x, 1.9f, 1e-4);

  AutoFollowCamScript* bounded = MakeRig(-20, 10, 20, -10);
  Object* far = Target(100, -100);
  Messenger::Broadcast(GameEvents::SET_TRSF_TO_CAM, far);
  bounded->FollowStep(0.02f);
  // The view must stay inside the map, so its centre stops half a view short of the edge: 20 -
  // 8.89 = 11.11 across and -10 + 5 = -5 down.
  EXPECT_NEAR(bounded->GetTransform().Position().x, 20.0f - bounded->HalfWidth(), 1e-4);
  EXPECT_NEAR(bounded->GetTransform().Position().y, -10.0f + bounded->HalfHeight(), 1e-4);
}

TEST_F(CameraRig, LimitsNarrowerThanTheViewLetRightAndBottomWin) {
  AutoFollowCamScript* rig = MakeRig(-2, 2, 2, -2);
  Object* target = Target(-50, 50);
  rig->SetTarget(target);
  rig->FollowStep(0.02f);
  // The map is 4 units wide and the view 17.8, so both sides cannot hold. The left limit asks for
  // x of at least 6.89 and the right for at most -6.89, and the right one decides. Likewise the
  // bottom gives y = 3.
  EXPECT_NEAR(rig->GetTransform().Position().x, 2.0f - rig->HalfWidth(), 1e-4);
  EXPECT_NEAR(rig->GetTransform().Position().y, -2.0f + rig->HalfHeight(), 1e-4);
}

TEST_F(CameraRig, SubscribesOnceHoweverOftenEnabledAndLeavesTheBusWhenDestroyed) {
  AutoFollowCamScript* rig = MakeRig(-10000, 10000, 10000, -10000);
  for (int i = 0; i < 3; ++i) {
    rig->GetObject()->SetActive(false);
    rig->GetObject()->SetActive(true);
  }
  // A switched-off rig still takes its player.
  rig->GetObject()->SetActive(false);
  Object* target = Target(3, 4);
  Messenger::Broadcast(GameEvents::SET_TRSF_TO_CAM, target);
  EXPECT_EQ(rig->Target(), target);
  EXPECT_EQ(rig->GetTransform().Position().x, 3.0f);
  engine.Destroy(rig->GetObject());
  test::Step(engine);
  // A subscription added by one of the repeated activations and not removed again would still show
  // up here.
  EXPECT_FALSE(Messenger::HasListeners(GameEvents::SET_TRSF_TO_CAM.name));
  EXPECT_FALSE(Messenger::HasListeners(GameEvents::SET_TRSF_AND_GUN_TO_CAM.name));
  EXPECT_FALSE(Messenger::HasListeners(GameEvents::CAM_INSTANTLY.name));
}

// A rig switched off and on again (a scripted scene takes the view) still follows the
// window's size for the rest of its life.
TEST_F(CameraRig, FollowsTheWindowSizeAfterBeingSwitchedOffAndOn) {
  Screen::SetSize(1280, 720);
  AutoFollowCamScript* rig = MakeRig(-10000, 10000, 10000, -10000);
  test::Step(engine, 5);
  const float wide = rig->HalfWidth();
  rig->GetObject()->SetActive(false);
  test::Step(engine, 70);
  rig->GetObject()->SetActive(true);
  test::Step(engine, 5);
  Screen::SetSize(720, 720);
  // Seventy ticks are a little over one second, so the rig has time to notice the new size and
  // need not react in the same frame.
  for (int i = 0; i < 70; ++i) engine.Tick(1.0 / 60.0);
  EXPECT_NEAR(rig->HalfWidth(), rig->HalfHeight(), 1e-3f) << "a square window, a square view";
  EXPECT_LT(rig->HalfWidth(), wide);
  // The window size is shared state, so the usual size is put back for the cases that follow.
  Screen::SetSize(1280, 720);
}

TEST_F(CameraRig, ASecondShakeRestartsFromTheSameRestAndEndsThere) {
  Random::Seed(3);
  Object* cam = engine.CreateObject("Main Camera");
  cam->GetTransform().SetLocalPosition({1, 2, -10});
  cam->AddComponent<CameraShake>();
  test::Step(engine);
  Messenger::Broadcast(GameEvents::SHAKE, 0.3f, 1.0f);
  // Six ticks are 0.1 s, so the second shake arrives while the first of 0.3 s is still displacing
  // the camera.
  for (int i = 0; i < 6; ++i) engine.Tick(1.0 / 60.0);
  EXPECT_NE(cam->GetTransform().LocalPosition().x, 1.0f);
  Messenger::Broadcast(GameEvents::SHAKE, 0.3f, 1.0f);
  EXPECT_FLOAT_EQ(CameraShake::PercentComplete(), 0.0f);
  for (int i = 0; i < 30; ++i) engine.Tick(1.0 / 60.0);
  EXPECT_FLOAT_EQ(CameraShake::PercentComplete(), 1.0f);
  // The second shake began from a displaced position. Had it taken that as its rest, the camera
  // would not end at (1, 2, -10).
  const Vector3 rest = cam->GetTransform().LocalPosition();
  EXPECT_FLOAT_EQ(rest.x, 1.0f);
  EXPECT_FLOAT_EQ(rest.y, 2.0f);
  EXPECT_FLOAT_EQ(rest.z, -10.0f);
}

}  // namespace
}  // namespace zr
