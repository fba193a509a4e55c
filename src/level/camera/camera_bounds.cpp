/*
 * Binds the four limits of a camera region to field names; the limits are plain data with no
 * per-frame work.
 */
#include "level/camera/camera_bounds.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(CameraBounds);

void CameraBounds::Describe(Fields<CameraBounds>& f) {
  f("m_map_x", &CameraBounds::m_map_x);
  f("m_map_y", &CameraBounds::m_map_y);
  f("m_map_width", &CameraBounds::m_map_width);
  f("m_map_heigth", &CameraBounds::m_map_heigth);
}

}  // namespace zr
