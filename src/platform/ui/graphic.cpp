/*
 * Describes the colour and pointer flag that concrete widgets take in through Base<Graphic>.
 */
#include "platform/ui/graphic.hpp"

#include "platform/data/fields.hpp"

namespace zr {

void Graphic::Describe(Fields<Graphic>& f) {
  f("m_color", &Graphic::m_color);
  f("m_raycast_target", &Graphic::m_raycast_target);
}

}  // namespace zr
