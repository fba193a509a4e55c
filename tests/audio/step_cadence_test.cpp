/*
 * Checks that the footstep timer gives the same number of steps at different frame rates, and that
 * stopping resets it.
 */
#include <gtest/gtest.h>

#include "audio/step_cadence.hpp"

namespace zr {
namespace {

TEST(StepCadence, OneStepPerIntervalOfWalkingTheFirstAtOnce) {
  struct Case {
    const char* what;
    float frame;
    int frames;
    int steps;
  };
  const Case cases[] = {
      {"a second at 60 frames a second", 1.0f / 60.0f, 60, 5},
      {"a second at 30 frames a second", 1.0f / 30.0f, 30, 5},
      {"one long hitch of a second", 1.0f, 1, 1},
      {"two hitches", 1.0f, 2, 2},
  };
  // With an interval of 0.2 s, a walk of one second steps at about 0, 0.2, 0.4, 0.6 and 0.8 s,
  // hence 5. One call adds at most one step, so a hitch of a second gives 1, not 5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepCadence steps(0.2f);
    int heard = 0;
    for (int i = 0; i < c.frames; ++i) heard += steps.Walk(c.frame);
    EXPECT_EQ(heard, c.steps);
  }
}

TEST(StepCadence, StandingStillMakesTheNextWalkStartWithAStep) {
  StepCadence steps(0.2f);
  EXPECT_TRUE(steps.Walk(0.016f));
  EXPECT_FALSE(steps.Walk(0.016f));
  steps.Stop();
  EXPECT_TRUE(steps.Walk(0.016f));
}

}  // namespace
}  // namespace zr
