/*
 * Times one frame at a time from two clocks and appends the result as a line of JSON. Begin resets
 * the marks and the paused sum, waits are bracketed by PauseBegin and PauseEnd, and End subtracts
 * that sum from the wall time. Begin and End belong on the same thread, since the CPU clock is the
 * calling thread's own.
 */
#include "platform/app/frame_log.hpp"

#include <time.h>

#include <chrono>
#include <cstdio>

#include "platform/core/log.hpp"

namespace zr {

double FrameLog::ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double FrameLog::WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool FrameLog::Open(const std::string& file) {
  m_out.open(file, std::ios::out | std::ios::trunc);
  if (!m_out) Log::Error("Cannot write the frame log " + file);
  return m_out.is_open();
}

void FrameLog::Begin() {
  m_cpu_start = ThreadCpuSeconds();
  m_wall_start = WallSeconds();
  m_paused = 0.0;
}

void FrameLog::PauseBegin() { m_pause_start = WallSeconds(); }

// Adds up, so several waits in one frame are all left out.
void FrameLog::PauseEnd() { m_paused += WallSeconds() - m_pause_start; }

void FrameLog::End(std::uint64_t frame) {
  if (!m_out) return;
  const double cpu_ms = (ThreadCpuSeconds() - m_cpu_start) * 1e3;
  const double wall_ms = (WallSeconds() - m_wall_start - m_paused) * 1e3;
  char line[128];
  std::snprintf(line, sizeof line, "{\"frame\":%llu,\"cpu_ms\":%.4f,\"wall_ms\":%.4f}\n",
                static_cast<unsigned long long>(frame), cpu_ms, wall_ms);
  m_out << line;
}

}  // namespace zr
