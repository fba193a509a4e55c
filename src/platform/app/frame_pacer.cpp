/*
 * Measures each frame from the moment the previous one was handed out, so time slept for the cap
 * counts in the result.
 */
#include "platform/app/frame_pacer.hpp"

#include <thread>

namespace zr {

double FramePacer::NextFrame(int target_frame_rate) {
  if (m_simulated) return kHeadlessFrameTime;
  using clock = std::chrono::steady_clock;
  if (m_first) {
    m_first = false;
    m_last = clock::now();
    return kHeadlessFrameTime;
  }
  if (target_frame_rate > 0) {
    // A cap of 50 gives 20 ms: after 5 ms of work about 15 are slept, after 25 none.
    const auto frame =
        std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / target_frame_rate));
    const auto due = m_last + frame;
    if (clock::now() < due) std::this_thread::sleep_until(due);
  }
  const auto now = clock::now();
  const double dt = std::chrono::duration<double>(now - m_last).count();
  m_last = now;
  return dt;
}

}  // namespace zr
