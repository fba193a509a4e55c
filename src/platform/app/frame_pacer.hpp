#pragma once

#include <chrono>

namespace zr {

// Hands out the real time of each frame: fixed in headless runs, measured (and held
// to the frame-rate cap) in a window.
class FramePacer {
 public:
  static constexpr double kHeadlessFrameTime = 1.0 / 60.0;

  explicit FramePacer(bool simulated) : m_simulated(simulated) {}
  // Waits as the cap asks, then answers the seconds since the previous frame.
  double NextFrame(int target_frame_rate);

 private:
  bool m_simulated;
  bool m_first = true;
  std::chrono::steady_clock::time_point m_last;
};

}  // namespace zr
