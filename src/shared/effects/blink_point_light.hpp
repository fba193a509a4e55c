#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Light2D;

// A one-shot flash (muzzle light): the first light below it comes on at full intensity
// and fades out linearly over the blink time, then the object goes back to the pool.
class BlinkPointLight : public Component {
  ZR_CLASS(BlinkPointLight)
 public:
  void StartBlink();
  Light2D* GetLight() const { return m_light_2d.Get(); }

  void OnCreate() override;
  void OnEnable() override;

  static void Describe(Fields<BlinkPointLight>& f);

 private:
  Routine Blink();

  Ref<Light2D> m_light_2d;
  float m_intensive = 1.0f;
  bool m_is_despawn = true;
  bool m_is_enable_start = false;
  float m_time_blink = 0.15f;
};

}  // namespace zr
