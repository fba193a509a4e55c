#pragma once

namespace zr {

// Footsteps at the walk's cadence: one step every `interval` seconds of walking, the
// first as the walk begins; a short step clip is never restarted frame after frame.
class StepCadence {
 public:
  explicit StepCadence(float interval) : m_interval(interval) {}

  // One walking frame of `dt` seconds: true when a step is due in it.
  bool Walk(float dt);
  // Standing still: the next walk starts with a step.
  void Stop() { m_left = 0.0f; }
  float Interval() const { return m_interval; }

 private:
  float m_interval;
  float m_left = 0.0f;
};

}  // namespace zr
