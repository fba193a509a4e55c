/*
 * Runs two clocks, each tied to an anchor position: moving far enough from an anchor restarts its
 * clock, and either one running out starts a timed detour that later Step calls play out.
 */
#include "autoplay/autoplay_stuck.hpp"

namespace zr {

Vector2 AutoplayStuck::Step(double now, Vector2 self, Vector2 step) {
  if (now < m_back_until) return m_heading * -1.0f;
  if (now < m_side_until) return Vector2{-m_heading.y, m_heading.x} * m_side;
  const bool walking = step.SqrMagnitude() > 0.0f;
  if (!walking || Vector2::Distance(self, m_pace_anchor) > kPace) {
    m_pace_anchor = self;
    m_pace_since = now;
  }
  const bool pacing = now - m_pace_since > kPaceTime;
  if (!pacing && (!walking || Vector2::Distance(self, m_anchor) > kStill)) {
    m_anchor = self;
    m_still_since = now;
    return step;
  }
  if (!pacing && now - m_still_since <= kStuckTime) return step;
  ++m_tries;
  m_side = -m_side;
  m_heading = step.Normalized();
  m_back_until = now + kBackTime;
  // Integer halving stretches the side walk: 0.8 s on try 1, 1.6 s on tries 2 and 3, 2.4 s on try
  // 4.
  m_side_until = m_back_until + kSideTime * (1 + m_tries / 2);
  m_still_since = m_side_until;
  m_pace_since = m_side_until;
  if (m_tries >= kTriesPerGoal) {
    m_give_up = true;
    m_tries = 0;
  }
  return m_heading * -1.0f;
}

bool AutoplayStuck::GiveUp() {
  const bool give_up = m_give_up;
  m_give_up = false;
  return give_up;
}

}  // namespace zr
