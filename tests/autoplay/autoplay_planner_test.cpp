/*
 * Checks the built-in player's decisions as plain functions of their arguments, with no engine or
 * level behind them. Choose turns a picture of the surroundings into a goal, a destination and
 * whether to shoot and to walk; Steer turns a position, the corners of a walk and the hazards into
 * a direction. No state passes from one call to the next, so cases can be added or moved freely.
 */
#include <gtest/gtest.h>

#include "autoplay/autoplay_planner.hpp"

namespace zr {
namespace {

using Goal = AutoplayPlanner::Goal;

TEST(AutoplayPlanner, ChoosesWhatAPlayerWouldDoNext) {
  struct Case {
    const char* name;
    AutoplayPlanner::View view;
    Goal goal;
    Vector2 destination;
    bool shoots;
    bool walks;
  };
  // A view lists the bot's position, the enemies, the coins, the safes, the arrow's target if
  // there is one, and the hazards. An enemy's flag tells whether it is in sight. The enemy
  // distances bracket the fighting range: at 2 the bot backs off, at 5 and 6 it stands, at 10 it
  // closes in, and at 25 or 40 there is no fight, only a hunt if nothing else leads.
  const Case cases[] = {
      {"an enemy in sight is shot from where the bot stands",
       {{0, 0}, {{{5, 0}, true}}, {{{1, 0}, true}}, {}, Vector2{20, 0}, {}},
       Goal::Fight,
       {5, 0},
       true,
       false},
      {"an enemy up close is shot while backing away from it",
       {{0, 0}, {{{2, 0}, true}}, {}, {}, std::nullopt, {}},
       Goal::Fight,
       {-3.5f, 0},
       true,
       true},
      {"backing off from two up close goes away from both",
       {{0, 0}, {{{2, 0}, true}, {{0, 2}, true}, {{30, 30}, true}}, {}, {}, std::nullopt, {}},
       Goal::Fight,
       Vector2{-1, -1}.Normalized() * AutoplayPlanner::kKeepAway,
       true,
       true},
      {"standing on spikes in a fight, it steps off them, still shooting",
       {{0, 0}, {{{5, 0}, true}}, {}, {}, std::nullopt, {{0.5f, -0.5f}}},
       Goal::Fight,
       Vector2{-1, 1}.Normalized() * AutoplayPlanner::kHazardClearance,
       true,
       true},
      {"a far enemy in sight is shot while walking at it",
       {{0, 0}, {{{10, 0}, true}}, {}, {}, std::nullopt, {}},
       Goal::Fight,
       {10, 0},
       true,
       true},
      {"an enemy behind a wall is walked round to, not shot",
       {{0, 0}, {{{3, 0}, false}}, {}, {}, std::nullopt, {}},
       Goal::Fight,
       {3, 0},
       false,
       true},
      {"the enemy in sight beats a nearer one behind a wall",
       {{0, 0}, {{{2, 0}, false}, {{0, 6}, true}}, {}, {}, std::nullopt, {}},
       Goal::Fight,
       {0, 6},
       true,
       false},
      {"a near coin, even round a corner, comes before the goal",
       {{0, 0}, {}, {{{4, 4}, true}}, {}, Vector2{30, 0}, {}},
       Goal::Coin,
       {4, 4},
       false,
       true},
      {"with nothing near, the goal's arrow leads",
       {{0, 0}, {{{40, 0}, true}}, {{{30, 30}, true}}, {}, Vector2{-20, 0}, {}},
       Goal::Arrow,
       {-20, 0},
       false,
       true},
      {"without an arrow, the nearest far enemy is hunted",
       {{0, 0}, {{{40, 0}, true}, {{0, 25}, true}}, {}, {}, std::nullopt, {}},
       Goal::Hunt,
       {0, 25},
       false,
       true},
      {"a small trigger the arrow points at is walked into, not stopped short of",
       {{0, 0}, {}, {}, {}, Vector2{1.5f, 0}, {}},
       Goal::Arrow,
       {1.5f, 0},
       false,
       true},
      {"at the arrow's end, the hunt goes on",
       {{0, 0}, {{{40, 0}, true}}, {}, {}, Vector2{0.3f, 0.3f}, {}},
       Goal::Hunt,
       {40, 0},
       false,
       true},
      {"when the level is clear, the safe is opened",
       {{0, 0}, {}, {}, {{{5, 5}, true}}, std::nullopt, {}},
       Goal::Open,
       {5, 5},
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AutoplayPlanner::Plan plan = AutoplayPlanner::Choose(c.view);
    EXPECT_EQ(plan.goal, c.goal);
    // The destination counts even when the bot stands still: the first case expects the enemy's
    // own spot, (5, 0), with walk false.
    EXPECT_EQ(plan.destination, c.destination);
    EXPECT_EQ(plan.shoot_at.has_value(), c.shoots);
    EXPECT_EQ(plan.walk, c.walks);
  }
  // An empty view, with nothing to fight, fetch, follow or open, must still give a valid plan.
  EXPECT_EQ(AutoplayPlanner::Choose({}).goal, Goal::None);
}

TEST(AutoplayPlanner, SteersRoundAMineOnTheDirectPath) {
  // The first corner is where the walk was planned from, not a place still to be reached.
  const std::vector<Vector2> walk = {{0, 0}, {10, 0}};
  // No hazard: straight along the walk; a mine behind does not matter either.
  EXPECT_EQ(AutoplayPlanner::Steer({0, 0}, walk, {}), Vector2(1, 0));
  EXPECT_EQ(AutoplayPlanner::Steer({0, 0}, walk, {{-2, 0.1f}}), Vector2(1, 0));
  // A mine just ahead, a little above the line: the step turns below it, still
  // forward; one right on the line is passed on the left.
  const Vector2 below = AutoplayPlanner::Steer({0, 0}, walk, {{1.5f, 0.3f}});
  // A y below -0.3 on a step of length one is a turn of more than 17 degrees, so a token nudge off
  // the line does not pass.
  EXPECT_LT(below.y, -0.3f);
  EXPECT_GT(below.x, 0.0f);
  // Steer answers a pure direction; the turn must not make the step longer or shorter.
  EXPECT_NEAR(below.Magnitude(), 1.0f, 1e-4f);
  const Vector2 on_line = AutoplayPlanner::Steer({0, 0}, walk, {{1.5f, 0.0f}});
  // A mine dead ahead favours neither side, so the choice is fixed: left, which is up when heading
  // east.
  EXPECT_GT(on_line.y, 0.3f);
  EXPECT_GT(on_line.x, 0.0f);
  // Already at a corner: the step heads for the next one.
  EXPECT_EQ(AutoplayPlanner::Steer({0, 0}, {{0, 0}, {0, 5}, {5, 5}}, {}), Vector2(0, 1));
}

TEST(AutoplayPlanner, NeverTurnsBackToTheStartOfAWalkItLeft) {
  const std::vector<Vector2> walk = {{0, 0}, {10, 0}};
  // Walked on past the start since the walk was planned: on toward the next corner.
  const Vector2 on = AutoplayPlanner::Steer({0.6f, 0.1f}, walk, {});
  // From (0.6, 0.1) the next corner lies (9.4, -0.1) away, which is nearly due east and a hair
  // down. Heading for the start instead would make x negative.
  EXPECT_GT(on.x, 0.99f);
  EXPECT_LT(on.y, 0.0f);
  // Pushed back behind the start (by a zombie, a blast): back to the start first.
  EXPECT_EQ(AutoplayPlanner::Steer({-1, 1}, walk, {}), Vector2(1, -1).Normalized());
}

}  // namespace
}  // namespace zr
