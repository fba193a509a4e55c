/*
 * Registers WayPoint and describes its links, bridge, state and wait values by field name; it
 * holds no movement logic itself.
 */
#include "enemies/path/way_point.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(WayPoint);

void WayPoint::Describe(Fields<WayPoint>& f) {
  f("m_prev", &WayPoint::m_prev)
   ("m_next", &WayPoint::m_next)
   ("m_bridge", &WayPoint::m_bridge)
   ("m_state_way_point", &WayPoint::m_state_way_point)
   ("m_wait_second_1", &WayPoint::m_wait_second_1)
   ("m_wait_second_2", &WayPoint::m_wait_second_2);
}

}  // namespace zr
