/*
 * Makes a lamp dip in brightness in series of flicks. OnUpdate alternates two phases: while
 * m_is_flick is set it eases the light down to the minimum, otherwise it holds the maximum and
 * runs down m_cooldown. When that runs out, StartFlick draws the next pause and begins another
 * dip, keeping to one series until m_count_flick falls below zero.
 */
#include "level/effects/light_flicker_effect.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/light2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(LightFlickerEffect);

void LightFlickerEffect::TimerFlick::Describe(Fields<TimerFlick>& f) {
  f("min", &TimerFlick::min);
  f("max", &TimerFlick::max);
  f("count_flick", &TimerFlick::count_flick);
}

void LightFlickerEffect::Describe(Fields<LightFlickerEffect>& f) {
  f("minIntensity", &LightFlickerEffect::minIntensity);
  f("maxIntensity", &LightFlickerEffect::maxIntensity);
  f("m_decay_time", &LightFlickerEffect::m_decay_time);
  f("m_time_flick", &LightFlickerEffect::m_time_flick);
  f("m_is_count_flick_random", &LightFlickerEffect::m_is_count_flick_random);
  f("m_cooldown", &LightFlickerEffect::m_cooldown);
  f("m_is_flick", &LightFlickerEffect::m_is_flick);
  f("m_index_flick_series", &LightFlickerEffect::m_index_flick_series);
  f("m_count_flick", &LightFlickerEffect::m_count_flick);
}

void LightFlickerEffect::OnCreate() {
  light.Reset(GetObject()->GetComponentInChildren<Light2D>(true));
  if (Light2D* l = light.Get()) l->SetIntensity(maxIntensity);
  m_is_flick = false;
  if (m_time_flick.empty()) {
    Log::Warning("LightFlickerEffect on '" + GetObject()->Path() + "' has no flicker series: the lamp stays steady");
    // StartFlick indexes the series list and needs at least one entry; switching off keeps
    // OnUpdate from reaching it.
    SetEnabled(false);
  }
}

void LightFlickerEffect::OnUpdate() {
  Light2D* l = light.Get();
  if (!l) return;
  if (m_is_flick) {
    // Each frame covers a share of the remaining distance: from 1.0 towards 0.2, a step of 0.25
    // gives 0.8, then 0.65. The cap at 1 stops a long frame from overshooting the minimum.
    const float step = std::clamp(Time::DeltaTime() * m_decay_time, 0.0f, 1.0f);
    l->SetIntensity(l->Intensity() + (minIntensity - l->Intensity()) * step);
    // The easing only creeps towards the minimum, so the dip ends within 0.01 of it.
    if (l->Intensity() <= minIntensity + 0.01f) m_is_flick = false;
    return;
  }
  if (m_cooldown > 0.0f) m_cooldown -= Time::DeltaTime();
  l->SetIntensity(maxIntensity);
  if (m_cooldown <= 0.0f) StartFlick();
}

void LightFlickerEffect::StartFlick() {
  const int series_count = static_cast<int>(m_time_flick.size());
  if (m_count_flick < 0) {
    // A new series: this flick and `count` more (a random 0 to count - 1 more), so a
    // series of count 3 gives four flicks, or one to three with random counts.
    m_index_flick_series = Random::Range(0, series_count);
    const int count = m_time_flick[static_cast<std::size_t>(m_index_flick_series)].count_flick;
    m_count_flick = (m_is_count_flick_random ? Random::Range(0, count) : count) - 1;
  } else {
    --m_count_flick;
  }
  // The index is also a described field and may not have been drawn here yet, so it is forced into
  // the list's range.
  m_index_flick_series = std::clamp(m_index_flick_series, 0, series_count - 1);
  const TimerFlick& series = m_time_flick[static_cast<std::size_t>(m_index_flick_series)];
  // Drawn now but counted down only after the dip, so this is the pause at full brightness that
  // follows the flick.
  m_cooldown = Random::Range(series.min, series.max);
  m_is_flick = true;
}

}  // namespace zr
