#pragma once

#include "platform/core/component.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// Makes a floating text rise by `m_distance` along its up direction, slowing as it
// nears the end, and return itself to the pool once there.
class TextHide : public Component {
  ZR_CLASS(TextHide)
 public:
  static constexpr float kArriveDistance = 0.1f;

  void OnEnable() override;
  void OnUpdate() override;

  // Starts rising from where the text stands now.
  void Hide();
  // Back to the pool at once.
  void destroy_object();

  static void Describe(Fields<TextHide>& f);

 private:
  bool m_is_hide = false;
  Vector3 m_begin_pos{};
  float m_distance = 1.0f;
  float m_move_speed = 2.0f;
};

}  // namespace zr
