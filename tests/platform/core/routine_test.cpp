/*
 * Tests coroutines that components start and the engine resumes from its Tick. StartRoutine runs a
 * routine at once up to its first wait, and later ticks resume it when that wait is over. Runner's
 * routines write to its log, which the tests compare, and Frames steps 1/60 second at a time so
 * that waits end on predictable frames. A routine belongs to the component that started it and
 * ends when that component stops it or its object is deactivated.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"

namespace zr {
namespace {

class Runner : public Component {
  ZR_CLASS(Runner)
 public:
  std::vector<std::string> log;

  Routine WaitGame(float s) {
    log.push_back("begin");
    co_await Wait(s);
    log.push_back("game " + std::to_string(Time::FrameCount()));
  }
  Routine WaitRealTime(float s) {
    co_await WaitReal(s);
    log.push_back("real " + std::to_string(Time::FrameCount()));
  }
  Routine Ticker() {
    for (;;) {
      co_await NextFrame();
      log.push_back("tick");
    }
  }
  // Stops every routine of its owner from inside one of them, then starts a new one.
  Routine Restarter() {
    co_await NextFrame();
    StopAllRoutines();
    // Started after the stop, so it is not among the routines stopped. It logs "begin" at once,
    // before the next line runs.
    StartRoutine(WaitGame(0.0f));
    log.push_back("restarter still runs to its next wait");
    // The stop covers this routine too: it is not cut off midway, but it never resumes from this
    // wait, so the entry below must not appear.
    co_await NextFrame();
    log.push_back("restarter resumed");
  }
  // The coroutine keeps a reference, not a copy, so the caller's handle must stay alive while the
  // routine uses it.
  Routine Parent(RoutineHandle& child) {
    child = StartRoutine(WaitGame(0.05f));
    co_await WaitFor(child);
    log.push_back("parent after child");
  }
};
ZR_REGISTER_CLASS(Runner);

class RoutineTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60);
  }
  Engine engine;
  Runner* runner = engine.CreateObject("runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndAZeroWaitResumesNextFrame) {
  runner->StartRoutine(runner->WaitGame(0.0f));
  EXPECT_EQ(runner->log, (std::vector<std::string>{"begin"}));
  Frames(1);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"begin", "game 1"}));
}

TEST_F(RoutineTest, GameWaitsStandStillAtTimeScaleZeroWhileRealWaitsGoOn) {
  Time::SetTimeScale(0.0f);
  runner->StartRoutine(runner->WaitGame(0.1f));
  runner->StartRoutine(runner->WaitRealTime(0.1f));
  Frames(120);
  // 0.1 s of real time is 6 frames, while the game clock has not moved in 120.
  EXPECT_EQ(runner->log, (std::vector<std::string>{"begin", "real 6"}));
  Time::SetTimeScale(1.0f);
  Frames(6);
  // 120 frozen frames plus 6 at full speed: the game wait only begins to count now.
  EXPECT_EQ(runner->log.back(), "game 126");
}

TEST_F(RoutineTest, WaitsAtSlowMotionLastTwentyTimesLonger) {
  Time::SetTimeScale(0.05f);
  runner->StartRoutine(runner->WaitGame(0.1f));
  // A frame gives 0.05 / 60 s of game time, so 0.1 s takes 0.1 * 60 / 0.05 = 120 frames. After 119
  // only "begin" is logged.
  Frames(119);
  EXPECT_EQ(runner->log.size(), 1u);
  Frames(1);
  EXPECT_EQ(runner->log.back(), "game 120");
}

TEST_F(RoutineTest, RoutinesEndForGoodWhenTheObjectDeactivates) {
  runner->StartRoutine(runner->Ticker());
  Frames(2);
  runner->GetObject()->SetActive(false);
  runner->GetObject()->SetActive(true);
  Frames(3);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"tick", "tick"}));
  runner->GetObject()->SetActive(false);
  // Starting on an inactive object gives an empty handle and registers nothing.
  EXPECT_FALSE(runner->StartRoutine(runner->Ticker()));
  EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, StopAllFromInsideEndsTheCallerAndKeepsTheNewRoutine) {
  runner->StartRoutine(runner->Restarter());
  runner->StartRoutine(runner->Ticker());
  Frames(3);
  // In frame 1 the restarter, started first, stops the ticker before it can log. The new zero wait
  // ends in frame 2, and frame 3 adds nothing.
  EXPECT_EQ(runner->log, (std::vector<std::string>{"begin", "restarter still runs to its next wait", "game 2"}));
}

TEST_F(RoutineTest, StopOneByHandleAndWaitForAChild) {
  const RoutineHandle ticker = runner->StartRoutine(runner->Ticker());
  RoutineHandle child;
  runner->StartRoutine(runner->Parent(child));
  Frames(1);
  runner->StopRoutine(ticker);
  Frames(5);
  EXPECT_EQ(std::count(runner->log.begin(), runner->log.end(), "tick"), 1);
  EXPECT_EQ(runner->log.back(), "parent after child");
}

// Stopping goes by owner and by handle: one owner's stop never reaches another's
// routines, even through the other's handle, and a swept routine is not running.
TEST_F(RoutineTest, StopsReachOnlyTheirOwnersRoutines) {
  Runner* other = engine.CreateObject("other")->AddComponent<Runner>();
  const RoutineHandle mine = runner->StartRoutine(runner->Ticker());
  const RoutineHandle theirs = other->StartRoutine(other->Ticker());
  runner->StopRoutine(theirs);
  Frames(1);
  EXPECT_TRUE(engine.Routines().IsRunning(theirs));
  runner->GetObject()->SetActive(false);
  Frames(2);
  EXPECT_FALSE(engine.Routines().IsRunning(mine));
  EXPECT_TRUE(engine.Routines().IsRunning(theirs));
  EXPECT_EQ(runner->log, (std::vector<std::string>{"tick"}));
  // Frame 1 ticked both runners, frames 2 and 3 only this one.
  EXPECT_EQ(other->log, (std::vector<std::string>{"tick", "tick", "tick"}));
  // A routine started again after a stop is stopped by the next one.
  runner->GetObject()->SetActive(true);
  runner->StartRoutine(runner->Ticker());
  runner->GetObject()->SetActive(false);
  Frames(1);
  EXPECT_EQ(runner->log.size(), 1u);
  // The routine still counted is other's; the restarted ticker was stopped before its first tick.
  EXPECT_EQ(engine.Routines().Count(), 1u);
}

}  // namespace
}  // namespace zr
