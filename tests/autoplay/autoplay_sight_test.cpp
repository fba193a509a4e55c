#include <gtest/gtest.h>

#include "../enemies/zombie_world.hpp"
#include "autoplay/autoplay_sight.hpp"

namespace zr {
namespace {

// The built-in player's sight and walk in the open test yard, with walls placed by
// each case.
class AutoplaySightYard : public enemy_test::ZombieYard {};

TEST_F(AutoplaySightYard, AimsAtThePartOfABodyAShotReaches) {
  const Vector2 self{-5, 0};
  const Vector2 enemy{0, 0};
  struct Case {
    const char* name;
    Vector2 wall_centre;
    Vector2 wall_size;
    std::optional<Vector2> aim;
  };
  const Case cases[] = {
      {"nothing between: the chest", {0, 8}, {1, 1}, enemy + AutoplaySight::kAimHeights[0]},
      {"a desk hides the chest: the hips", {-1, 1.1f}, {1, 0.6f}, enemy + AutoplaySight::kAimHeights[1]},
      {"a wall hides all of it: no shot", {-2, 1}, {1, 4}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reload();
    Wall(c.wall_centre, c.wall_size);
    Run(0.05);
    EXPECT_EQ(AutoplaySight::AimPoint(self, enemy), c.aim);
  }
}

TEST_F(AutoplaySightYard, MovesAWalksCornersDownUntilTheHeadClearsAWallAbove) {
  // A ridge whose foot is at y = 2: feet at y = 1 leave the head inside it.
  Wall({0, 3}, {4, 2});
  Run(0.05);
  std::vector<Vector2> corners = {{-6, 1}, {0, 1}, {6, 6}, {0, 1.2f}};
  ASSERT_TRUE(AutoplaySight::BodyBlocked(corners[1]));
  AutoplaySight::FitBody(corners);
  EXPECT_FALSE(AutoplaySight::BodyBlocked(corners[1]));
  EXPECT_LE(corners[1].y, 2.0f - AutoplaySight::kBodySize.y);
  EXPECT_GT(corners[1].y, 2.0f - AutoplaySight::kBodySize.y - 0.3f) << "only as far down as needed";
  // A corner in the open, where the body stands and where it goes are kept.
  EXPECT_EQ(corners[0], Vector2(-6, 1));
  EXPECT_EQ(corners[2], Vector2(6, 6));
  EXPECT_EQ(corners[3], Vector2(0, 1.2f));
}

TEST_F(AutoplaySightYard, TurnsAStepAsideWhereTheBodyWouldRunIntoAWallAboveOrAnAlly) {
  // A wall whose foot is at y = 2, from x = -1 on: walking east at y = 1 keeps the feet
  // clear of it, but not the head.
  Wall({3, 3}, {8, 2});
  Object* me = Place("Prefabs/EnemyTest/Player", {-1.6f, 1.0f});
  Run(0.05);
  const Vector2 east{1, 0};
  const Vector2 turned = AutoplaySight::ClearStep(*me, east);
  EXPECT_LT(turned.y, -0.3f) << "down and away from the wall";
  EXPECT_GT(turned.x, 0.0f) << "still on the way";
  EXPECT_FALSE(AutoplaySight::BodyBlocked(Vector2{-1.6f, 1.0f} + turned * AutoplaySight::kProbe, me));
  // In the open the step stays as it is: the body's own colliders never block it.
  me->GetTransform().SetPosition({-1.6f, -4.0f, 0.0f});
  Run(0.05);
  EXPECT_EQ(AutoplaySight::ClearStep(*me, east), east);
  // An ally standing just ahead is walked round.
  Place("Prefabs/PlayerTest/Friend", {-0.7f, -4.0f});
  Run(0.05);
  EXPECT_NE(AutoplaySight::ClearStep(*me, east), east);
  // With no way round (inside a pit) the step stays as it is too.
  Wall({-1.6f, -9.0f}, {3.0f, 0.2f});
  Wall({-1.6f, -11.2f}, {3.0f, 0.2f});
  Wall({-3.2f, -10.0f}, {0.2f, 3.0f});
  Wall({0.0f, -10.0f}, {0.2f, 3.0f});
  me->GetTransform().SetPosition({-1.6f, -10.9f, 0.0f});
  Run(0.05);
  EXPECT_EQ(AutoplaySight::ClearStep(*me, east), east);
}

}  // namespace
}  // namespace zr
