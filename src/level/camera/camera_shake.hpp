#pragma once

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/per_run.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The one camera shake of the run: its timing, strength and axes. Every camera that
// shakes follows it, each about its own rest position.
struct CameraShakeState {
  enum class ShakeMode { OnlyX = 0, OnlyY = 1, OnlyZ = 2, XY = 3, XZ = 4, XYZ = 5 };
  float elapsed = 0.0f;
  float i_Duration = 0.0f;
  float i_Power = 0.0f;
  float percentComplete = 1.0f;
  ShakeMode i_Mode = ShakeMode::XYZ;
  // The offset of the current frame, worked out once for all cameras.
  Vector3 offset{};
  std::uint64_t advanced_frame = 0;
  // Bumped by every shake, so a camera can tell a shake it has not yet seen.
  int generation = 0;
};

// Shakes the camera it sits on when something explodes. There is one shake for the
// whole game, and every enabled instance shows it on its own camera: in a split screen
// both players' views shake, and a camera switched off (a scripted scene's) sits still.
class CameraShake : public Component {
  ZR_CLASS(CameraShake)
 public:
  using ShakeMode = CameraShakeState::ShakeMode;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  static void Shake(float duration, float power) { Shake(duration, power, ShakeMode::XYZ); }
  // Where a shake's strength is set: every shake of the game comes through here.
  static void Shake(float duration, float power, ShakeMode mode);
  // Progress of the running shake in [0, 1]; 1 when none runs.
  static float PercentComplete() { return m_state->percentComplete; }

  static void Describe(Fields<CameraShake>& f);

 private:
  void OnShake(float duration, float power) { Shake(duration, power); }
  void OnBoom() { Shake(1.0f, 1.0f); }
  // Moves the shared shake on by this frame's time, once a frame however many cameras.
  static void Advance();
  static Vector3 OnAxes(Vector3 rest, Vector3 offset, ShakeMode mode);

  // This camera's place at rest, taken when it first sees a shake; a shake that
  // starts while it is still shaking keeps it.
  Vector3 m_original_pos{};
  bool m_is_shaking = false;
  int m_seen_generation = 0;

  static inline PerRun<CameraShakeState, struct CameraShakeStateTag> m_state;
};

}  // namespace zr
