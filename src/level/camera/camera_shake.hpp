#pragma once

#include "platform/core/component.hpp"
#include "platform/core/per_run.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Object;

// The one camera shake of the run.
struct CameraShakeState {
  enum class ShakeMode { OnlyX = 0, OnlyY = 1, OnlyZ = 2, XY = 3, XZ = 4, XYZ = 5 };
  Ref<Object> tr;
  float elapsed = 0.0f;
  float i_Duration = 0.0f;
  float i_Power = 0.0f;
  float percentComplete = 1.0f;
  ShakeMode i_Mode = ShakeMode::XYZ;
  Vector3 originalPos{};
};

// Shakes the camera when something explodes. The shake is one state for the whole
// game: the instance that started last names the object shaken, and every enabled
// instance advances it in its frame.
class CameraShake : public Component {
  ZR_CLASS(CameraShake)
 public:
  using ShakeMode = CameraShakeState::ShakeMode;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  static void Shake(float duration, float power) { Shake(duration, power, ShakeMode::XYZ); }
  static void Shake(float duration, float power, ShakeMode mode);
  // Progress of the running shake in [0, 1]; 1 when none runs.
  static float PercentComplete() { return m_state->percentComplete; }

  static void Describe(Fields<CameraShake>& f);

 private:
  void OnShake(float duration, float power) { Shake(duration, power); }
  void OnBoom() { Shake(1.0f, 1.0f); }

  static inline PerRun<CameraShakeState, struct CameraShakeStateTag> m_state;
};

}  // namespace zr
