/*
 * Static accessors over the clock of the current engine: each call looks that engine up again, and
 * no time value is stored here.
 */
#include "platform/core/time.hpp"

#include "platform/core/engine.hpp"

namespace zr {

float Time::DeltaTime() {
  const ClockState& c = Engine::Current().Clock();
  return static_cast<float>(c.in_fixed_step ? kFixedDeltaTime : c.delta);
}
float Time::UnscaledDeltaTime() { return static_cast<float>(Engine::Current().Clock().unscaled_delta); }
float Time::TimeScale() { return Engine::Current().Clock().time_scale; }
// A negative scale is stored as 0, so -0.5 stops game time instead of running it backwards.
void Time::SetTimeScale(float scale) { Engine::Current().Clock().time_scale = scale < 0.0f ? 0.0f : scale; }
double Time::GameTime() { return Engine::Current().Clock().game_time; }
double Time::RealTime() { return Engine::Current().Clock().real_time; }
std::uint64_t Time::FrameCount() { return Engine::Current().Clock().frame; }
int Time::TargetFrameRate() { return Engine::Current().Clock().target_frame_rate; }
void Time::SetTargetFrameRate(int fps) { Engine::Current().Clock().target_frame_rate = fps; }

}  // namespace zr
