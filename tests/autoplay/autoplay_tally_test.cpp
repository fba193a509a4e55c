#include <gtest/gtest.h>

#include "autoplay/autoplay_tally.hpp"

namespace zr {
namespace {

TEST(AutoplayTally, TheLevelLineGivesTheCrowdedShareOfTheFight) {
  AutoplayTally::Level level;
  level.name = "level_3";
  level.game_time = 200.0;
  level.kills = 40;
  level.fight_time = 180.0;
  level.crowded_time = 90.0;
  EXPECT_EQ(AutoplayTally::LevelLine(level, "won"),
            "level_3 won, game time 200.0 s, deaths 0, kills 40, money 0, game overs 0, crowded fight 50 % of 180.0 s");
  // Rounded to the nearest percent; a level left before its play began has no share.
  level.crowded_time = 180.0 * 0.666;
  EXPECT_EQ(AutoplayTally::CrowdedPercent(level), 67);
  level.fight_time = 0.0;
  level.crowded_time = 0.0;
  EXPECT_EQ(AutoplayTally::CrowdedPercent(level), 0);
}

}  // namespace
}  // namespace zr
