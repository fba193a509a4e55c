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

}  // namespace
}  // namespace zr
