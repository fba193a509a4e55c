#include "audio/step_cadence.hpp"

namespace zr {

bool StepCadence::Walk(float dt) {
  m_left -= dt;
  if (m_left > 0.0f) return false;
  m_left += m_interval;
  // A long frame (a hitch) still gives one step, not a burst.
  if (m_left <= 0.0f) m_left = m_interval;
  return true;
}

}  // namespace zr
