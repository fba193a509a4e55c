#pragma once

#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// Spins its object about its own axis, `m_speed_rot` degrees per second of game time
// (fans, wheels, a turning beacon).
class RotateObject : public Component {
  ZR_CLASS(RotateObject)
 public:
  void OnUpdate() override;

  static void Describe(Fields<RotateObject>& f);

 private:
  float m_speed_rot = 1000.0f;
};

}  // namespace zr
