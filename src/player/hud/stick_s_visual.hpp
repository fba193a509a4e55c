#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Camera;
class SpriteRenderer;

// The touch stick drawn where the thumb rests (one player on a phone): the base jumps
// to where a finger lands on the left half of the screen, the knob follows the finger
// within the base's reach, and with no finger the base waits at the lower left.
class StickSVisual : public Component {
  ZR_CLASS(StickSVisual)
 public:
  // Where the base rests without a finger, in fractions of the screen.
  static constexpr float kRestFraction = 0.2f;

  void OnEnable() override;
  void OnLateUpdate() override;

  bool IsHeld() const { return m_is_touch >= 0; }

  static void Describe(Fields<StickSVisual>& f);

 private:
  Camera* Cam();
  Vector3 ToWorld(Vector3 screen);
  void Forget();
  float Reach() const;

  Ref<Camera> m_cam_1;
  Ref<SpriteRenderer> m_stick_1;
  Ref<SpriteRenderer> m_stick_2;
  Vector3 m_mouse_start{};
  Vector3 m_mouse_end{};
  bool m_is_move = false;
  int m_is_touch = -1;
  int m_finger_id = -1;
};

}  // namespace zr
