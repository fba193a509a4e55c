#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Object;

// Shakes the camera when something explodes. The shake is one state for the whole
// game: the instance that started last names the object shaken, and every enabled
// instance advances it in its frame.
class CameraShake : public Component {
  ZR_CLASS(CameraShake)
 public:
  enum class ShakeMode { OnlyX = 0, OnlyY = 1, OnlyZ = 2, XY = 3, XZ = 4, XYZ = 5 };

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  static void Shake(float duration, float power) { Shake(duration, power, ShakeMode::XYZ); }
  static void Shake(float duration, float power, ShakeMode mode);
  // Progress of the running shake in [0, 1]; 1 when none runs.
  static float PercentComplete() { return percentComplete; }

  static void Describe(Fields<CameraShake>& f);

 private:
  void OnShake(float duration, float power) { Shake(duration, power); }
  void OnBoom() { Shake(1.0f, 1.0f); }

  static inline Ref<Object> tr;
  static inline float elapsed = 0.0f;
  static inline float i_Duration = 0.0f;
  static inline float i_Power = 0.0f;
  static inline float percentComplete = 1.0f;
  static inline ShakeMode i_Mode = ShakeMode::XYZ;
  static inline Vector3 originalPos{};
};

}  // namespace zr
