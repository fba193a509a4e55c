#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace zr {

// `--frame-log FILE`: one JSON line per frame, {"frame":N,"cpu_ms":C,"wall_ms":W}, where
// C is the CPU time the main thread spent on the frame and W its wall time, both
// without the wait for the frame-rate cap. Frame 0 is the load of the first scene.
class FrameLog {
 public:
  // False (and logged) when the file cannot be written.
  bool Open(const std::string& file);
  bool IsOpen() const { return m_out.is_open(); }
  // Starts timing a frame (or the first load).
  void Begin();
  // Leaves a wait (the frame-rate cap) out of the frame's wall time.
  void PauseBegin();
  void PauseEnd();
  // Writes the line of the frame begun last.
  void End(std::uint64_t frame);

  // CPU time of the calling thread, in seconds.
  static double ThreadCpuSeconds();
  static double WallSeconds();

 private:
  std::ofstream m_out;
  double m_cpu_start = 0.0;
  double m_wall_start = 0.0;
  double m_paused = 0.0;
  double m_pause_start = 0.0;
};

}  // namespace zr
