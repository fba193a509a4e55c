#pragma once

#include "platform/core/vector2.hpp"

namespace zr {

// Notices a walk that does not move the body (pinned against a bench, a car, an ally
// the navigation mesh does not know) and takes over the stick for a moment: first it
// backs off the way it came, then walks off to one side, the other side the next time
// and for longer. Pure bookkeeping of time and position, so it can be tried on made-up
// walks.
class AutoplayStuck {
 public:
  // Walking this long without getting further than kStill from where it was means
  // stuck: a body that only wobbles round one spot (pressed into a corner, sliding to
  // and fro along a wall) is as stuck as one that stands.
  static constexpr double kStuckTime = 1.0;
  static constexpr float kStill = 0.3f;
  // Nor may it pace to and fro for long: this long within kPace of one spot is stuck
  // too (two plans taking turns beside a boulder, one up, one down).
  static constexpr double kPaceTime = 3.0;
  static constexpr float kPace = 1.0f;
  static constexpr double kBackTime = 0.4;
  static constexpr double kSideTime = 0.8;
  // Stuck this often on the way to one goal: give that goal up.
  static constexpr int kTriesPerGoal = 4;

  // The step to take at `now`, standing at `self`, when the walk asks for `step`
  // (zero when standing on purpose).
  Vector2 Step(double now, Vector2 self, Vector2 step);
  // True once after the walk got stuck kTriesPerGoal times since the last NewGoal.
  bool GiveUp();
  // The walk heads somewhere else now: its tries start afresh.
  void NewGoal() { m_tries = 0; }

 private:
  Vector2 m_anchor;
  double m_still_since = 0.0;
  Vector2 m_pace_anchor;
  double m_pace_since = 0.0;
  Vector2 m_heading;
  double m_back_until = -1.0;
  double m_side_until = -1.0;
  float m_side = 1.0f;
  int m_tries = 0;
  bool m_give_up = false;
};

}  // namespace zr
