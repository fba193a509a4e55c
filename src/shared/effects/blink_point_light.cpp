/*
 * Plays one flash per StartBlink call, driven by a routine that dims the light frame by frame.
 * With m_is_enable_start off, enabling does nothing and the owner must call StartBlink itself.
 */
#include "shared/effects/blink_point_light.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/render/light2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(BlinkPointLight);

void BlinkPointLight::Describe(Fields<BlinkPointLight>& f) {
  f("m_intensive", &BlinkPointLight::m_intensive);
  f("m_is_despawn", &BlinkPointLight::m_is_despawn);
  f("m_is_enable_start", &BlinkPointLight::m_is_enable_start);
  f("m_time_blink", &BlinkPointLight::m_time_blink);
}

void BlinkPointLight::OnCreate() {
  m_light_2d.Reset(GetObject()->GetComponentInChildren<Light2D>(true));
  if (Light2D* light = m_light_2d.Get()) light->SetEnabled(false);
}

void BlinkPointLight::OnEnable() {
  if (m_is_enable_start) StartBlink();
}

void BlinkPointLight::StartBlink() {
  // A second call restarts the flash; otherwise the older fade would go on writing the intensity
  // and could despawn the object early.
  StopAllRoutines();
  StartRoutine(Blink());
}

Routine BlinkPointLight::Blink() {
  Light2D* light = m_light_2d.Get();
  if (light) {
    light->SetEnabled(true);
    light->SetIntensity(m_intensive);
  }
  float elapsed = 0.0f;
  // A blink time of zero skips the loop, and with it the division.
  while (elapsed < m_time_blink) {
    co_await NextFrame();
    elapsed += Time::DeltaTime();
    // With the default 0.15 seconds, 0.05 elapsed leaves two thirds of the intensity; the max
    // stops a long last frame from going negative.
    if (light) light->SetIntensity(m_intensive * std::max(0.0f, 1.0f - elapsed / m_time_blink));
  }
  if (light) light->SetEnabled(false);
  if (m_is_despawn) SimplePool::Despawn(GetObject());
}

}  // namespace zr
