#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Light2D;

// A lamp that flickers in series: its light burns at `maxIntensity`, drops toward
// `minIntensity` at `m_decay_time` per second in each flick, and comes back at once.
// A series is a number of flicks, each followed by a random pause; then a new series
// is drawn at random.
class LightFlickerEffect : public Component {
  ZR_CLASS(LightFlickerEffect)
 public:
  struct TimerFlick {
    float min = 0.0f;  // shortest pause before a flick, seconds
    float max = 1.0f;  // longest pause
    int count_flick = 1;
    static void Describe(Fields<TimerFlick>& f);
  };

  void OnCreate() override;
  void OnUpdate() override;

  Light2D* GetLight() const { return light.Get(); }
  bool IsFlick() const { return m_is_flick; }
  int IndexFlickSeries() const { return m_index_flick_series; }
  // Flicks left in the running series after the current one (-1: the series is over).
  int CountFlick() const { return m_count_flick; }

  static void Describe(Fields<LightFlickerEffect>& f);

 private:
  void StartFlick();

  Ref<Light2D> light;
  float minIntensity = 0.0f;
  float maxIntensity = 1.0f;
  float m_decay_time = 5.0f;
  std::vector<TimerFlick> m_time_flick;
  bool m_is_count_flick_random = true;
  float m_cooldown = 0.0f;
  bool m_is_flick = false;
  int m_index_flick_series = 0;
  int m_count_flick = 0;
};

}  // namespace zr
