#pragma once

#include "platform/core/component.hpp"
#include "platform/core/messenger.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A level region with the same four limits as a camera rig (an x on the left, a y on
// top, an x on the right, a y at the bottom).
class CameraBounds : public Component {
  ZR_CLASS(CameraBounds)
 public:
  float MapX() const { return m_map_x; }
  float MapY() const { return m_map_y; }
  float MapWidth() const { return m_map_width; }
  float MapHeigth() const { return m_map_heigth; }

  static void Describe(Fields<CameraBounds>& f);

 private:
  float m_map_x = -10000.0f;
  float m_map_y = 10000.0f;
  float m_map_width = 10000.0f;
  float m_map_heigth = -10000.0f;
};

// A player walked into the region of these bounds.
inline constexpr EventName<CameraBounds*> SET_BOUNDS_TO_CAM{"SetBoundsToCam"};

}  // namespace zr
