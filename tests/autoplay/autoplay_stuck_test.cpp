#include <gtest/gtest.h>

#include "autoplay/autoplay_stuck.hpp"

namespace zr {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Walks east against a wall at the origin from `start` for `seconds`: the body moves
// only while the step points away from the wall (west, north or south).
struct PinnedWalk {
  AutoplayStuck stuck;
  Vector2 self{0.0f, 0.0f};
  double now = 0.0;
  Vector2 Frame() {
    const Vector2 step = stuck.Step(now, self, {1.0f, 0.0f});
    if (step.x < 0.0f || step.y != 0.0f) self = self + Vector2{std::min(step.x, 0.0f), step.y} * 0.05f;
    now += kFrame;
    return step;
  }
};

TEST(AutoplayStuck, BacksOffThenTriesOneSideThenTheOther) {
  PinnedWalk walk;
  // Pressing on for the first second: the walk's own step.
  for (int i = 0; i < 59; ++i) EXPECT_EQ(walk.Frame(), Vector2(1, 0));
  // Then stuck: back the way it came, then off to a side.
  double sides[2] = {0.0, 0.0};
  int side = -1;
  bool backed = false;
  for (int i = 0; i < 60 * 8 && side < 1; ++i) {
    const Vector2 step = walk.Frame();
    backed |= step == Vector2(-1, 0);
    if (step.y != 0.0f && backed) {
      if (side < 0 || (sides[side] != 0.0 && sides[side] * step.y < 0.0)) {
        ++side;
        backed = false;
      }
      sides[side] = step.y;
    }
  }
  ASSERT_EQ(side, 1);
  EXPECT_LT(sides[0] * sides[1], 0.0) << "the second try goes to the other side";
  EXPECT_LT(walk.self.x, -0.1f) << "it backed off the wall";
}

TEST(AutoplayStuck, StandingOnPurposeOrWalkingFreelyIsNotStuck) {
  AutoplayStuck stuck;
  double now = 0.0;
  Vector2 self;
  for (int i = 0; i < 600; ++i, now += kFrame) {
    EXPECT_EQ(stuck.Step(now, self, {}), Vector2());
    self = self + Vector2{0.0f, 0.0f};
  }
  for (int i = 0; i < 600; ++i, now += kFrame) {
    EXPECT_EQ(stuck.Step(now, self, {0, 1}), Vector2(0, 1));
    self = self + Vector2{0.0f, 0.06f};
  }
  EXPECT_FALSE(stuck.GiveUp());
}

TEST(AutoplayStuck, AWalkThatOnlyWobblesRoundOneSpotIsStuck) {
  // Pressed into a corner, the body slides a little to and fro, never away.
  AutoplayStuck stuck;
  double now = 0.0;
  bool backed = false;
  for (int i = 0; i < 60 * 3 && !backed; ++i, now += kFrame) {
    const Vector2 self{0.0f, 0.1f * static_cast<float>(i % 7) / 7.0f};
    backed = stuck.Step(now, self, {1, 0}) == Vector2(-1, 0);
  }
  EXPECT_TRUE(backed);
}

TEST(AutoplayStuck, PacingToAndFroBesideOneSpotIsStuckToo) {
  // Two plans taking turns: up for a while, down for a while, never getting anywhere.
  AutoplayStuck stuck;
  double now = 0.0;
  bool backed = false;
  for (int i = 0; i < 60 * 6 && !backed; ++i, now += kFrame) {
    const float phase = static_cast<float>(i % 60) / 60.0f;
    const Vector2 self{0.0f, 0.8f * (phase < 0.5f ? phase : 1.0f - phase) * 2.0f};
    const Vector2 step{0.0f, phase < 0.5f ? 1.0f : -1.0f};
    backed = stuck.Step(now, self, step) == step * -1.0f && now > AutoplayStuck::kPaceTime * 0.9;
  }
  EXPECT_TRUE(backed);
}

TEST(AutoplayStuck, GivesUpAGoalAfterSoManyTriesAndStartsAfreshForTheNext) {
  AutoplayStuck stuck;
  double now = 0.0;
  const Vector2 self;  // never moves, whatever the step
  int give_ups = 0;
  for (int i = 0; i < 60 * 60; ++i, now += kFrame) {
    stuck.Step(now, self, {1, 0});
    give_ups += stuck.GiveUp();
  }
  EXPECT_GE(give_ups, 1);
  // A new goal: the count of tries starts again, so no give-up at the first stop.
  stuck.NewGoal();
  int early = 0;
  for (int i = 0; i < 60 * 2; ++i, now += kFrame) {
    stuck.Step(now, self, {0, 1});
    early += stuck.GiveUp();
  }
  EXPECT_EQ(early, 0);
}

}  // namespace
}  // namespace zr
