/*
 * Checks when a level counts as won, by counting NextLevel broadcasts while game time runs. The
 * fixture leaves the kill-all goal switched off, so that a case can place its enemies before
 * activating it. That goal looks at its enemies periodically, first at twenty seconds and then
 * every five, so the cases run to just before and just after a check. The boss goal is driven by
 * bus events instead.
 */
#include <gtest/gtest.h>

#include "../support/game_test_helpers.hpp"
#include "foundations/game_events.hpp"
#include "level/goals/boss_kill.hpp"
#include "level/goals/target_kill_all_enemy.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "player/player_stat.hpp"
#include "shared/progress/target_level.hpp"

namespace zr {
namespace {

// A goal object with its "Enemy" container and "Arrow", and player one at the origin.
class Goals : public ::testing::Test {
 protected:
  void SetUp() override {
    Object* player = engine.CreateObject("Player");
    player->AddComponent<PlayerStat>();
    goal = engine.CreateObject("Goal");
    goal->SetActive(false);
    enemies = engine.CreateObject("Enemy", goal);
    arrow = engine.CreateObject("Arrow", goal);
    goal->AddComponent<TargetLevel>();
    kill_all = goal->AddComponent<TargetKillAllEnemy>();
  }
  void AddEnemies(int count) {
    for (int i = 0; i < count; ++i) {
      // Enemies stand in a column above the origin at y = 5, 6, 7 and so on, so the arrow's
      // expected angle is plain to work out.
      engine.CreateObject("Zombie", enemies)->GetTransform().SetPosition({0, 5.0f + i, 0});
    }
  }
  // Runs `seconds` of game time at 50 frames a second.
  void Run(float seconds) {
    // Rounds to the nearest tick, so that float error in the product does not drop one.
    for (int i = 0; i < static_cast<int>(seconds * 50.0f + 0.5f); ++i) engine.Tick(0.02);
  }

  Engine engine;
  test::BusLog bus;
  Object* goal = nullptr;
  Object* enemies = nullptr;
  Object* arrow = nullptr;
  TargetKillAllEnemy* kill_all = nullptr;
};

TEST_F(Goals, AnEmptyLevelIsWonAtTheFirstCheckTwentySecondsIn) {
  goal->SetActive(true);
  Run(19.9f);
  EXPECT_EQ(bus.Count("NextLevel"), 0);
  Run(0.2f);
  EXPECT_EQ(bus.Count("NextLevel"), 1);
  EXPECT_FALSE(arrow->ActiveSelf());
  // Two more check periods pass, and the win must not be announced again.
  Run(10.0f);
  EXPECT_EQ(bus.Count("NextLevel"), 1);
}

TEST_F(Goals, TheArrowAppearsAtFiveEnemiesAndPointsAtTheFirst) {
  AddEnemies(6);
  goal->SetActive(true);
  test::Step(engine);
  EXPECT_FALSE(arrow->ActiveSelf());
  Run(20.1f);
  EXPECT_EQ(kill_all->CountEnemy(), 6);
  EXPECT_FALSE(arrow->ActiveSelf());
  engine.Destroy(enemies->Child(0));
  // Noticed at the next check, five seconds later.
  Run(4.8f);
  // About 24.9 s have passed, so the check at 25 s is still to come. The next 0.3 s crosses it.
  EXPECT_FALSE(arrow->ActiveSelf());
  Run(0.3f);
  EXPECT_TRUE(arrow->ActiveSelf());
  // Player at the origin, the first enemy left straight above it.
  EXPECT_NEAR(arrow->GetTransform().Rotation(), 90.0f, 1e-3);
  EXPECT_NEAR(arrow->GetTransform().Position().x, 0.0f, 1e-4);
  enemies->Child(0)->GetTransform().SetPosition({-3, 0, 0});
  // Two ticks are enough: the arrow follows its enemy between checks, unlike the enemy count.
  Run(0.04f);
  // Straight left can come out as 180 or -180 degrees, hence the absolute value.
  EXPECT_NEAR(std::fabs(arrow->GetTransform().Rotation()), 180.0f, 1e-3);

  while (enemies->ChildCount() > 0) {
    engine.Destroy(enemies->Child(0));
    test::Step(engine);
  }
  // The container is already empty, but the win waits for the next periodic check. The 5.1 s below
  // covers a whole period.
  EXPECT_EQ(bus.Count("NextLevel"), 0);
  Run(5.1f);
  EXPECT_EQ(bus.Count("NextLevel"), 1);
}

TEST_F(Goals, TheBossGoalWinsThreeSecondsAfterTheLastDeathNews) {
  Object* o = engine.CreateObject("BossGoal");
  o->AddComponent<BossKill>();
  Messenger::Broadcast(GameEvents::BOSS_IS_DEAD);
  Run(2.0f);
  // A second report restarts the wait.
  Messenger::Broadcast(GameEvents::BOSS_IS_DEAD);
  // 4.9 s after the first report but only 2.9 s after the second, so a wait that had not restarted
  // would already have ended.
  Run(2.9f);
  EXPECT_EQ(bus.Count("NextLevel"), 0);
  Run(0.2f);
  EXPECT_EQ(bus.Count("NextLevel"), 1);
}

TEST_F(Goals, TheLevelGoalIsForgottenWithItsObject) {
  goal->SetActive(true);
  EXPECT_EQ(TargetLevel::GetTargetLevel(), goal->GetComponent<TargetLevel>());
  engine.Destroy(goal);
  test::Step(engine);
  EXPECT_EQ(TargetLevel::GetTargetLevel(), nullptr);
}

}  // namespace
}  // namespace zr
