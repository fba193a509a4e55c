/*
 * Exposes a track node's links, arrival state and wait times as named fields, so that tracks can
 * be laid out in data; no movement happens here.
 */
#include "shared/path/way_point.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(WayPoint);

void WayPoint::Describe(Fields<WayPoint>& f) {
  f("m_prev", &WayPoint::m_prev);
  f("m_next", &WayPoint::m_next);
  f("m_bridge", &WayPoint::m_bridge);
  f("m_state_way_point", &WayPoint::m_state_way_point);
  f("m_wait_second_1", &WayPoint::m_wait_second_1);
  f("m_wait_second_2", &WayPoint::m_wait_second_2);
}

}  // namespace zr
