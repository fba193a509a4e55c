#pragma once

#include <cstdint>

namespace zr {

// The game clock. Game (scaled) time stands still at time scale 0; real time does
// not. Physics steps are a fixed 0.02 s of game time whatever the scale.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  // Scaled frame time; inside OnFixedUpdate it is the fixed step.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime() { return kFixedDeltaTime; }
  static float TimeScale();
  // Takes effect for the next frame's times; the last write of a frame wins.
  static void SetTimeScale(float scale);
  // Game time since start.
  static double GameTime();
  static double RealTime();
  static std::uint64_t FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace zr
