/*
 * Registers the speed buff and exposes its value and modifier as fields after the base's.
 */
#include "player/speed_buff.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(SpeedBuff);

void SpeedBuff::Describe(Fields<SpeedBuff>& f) {
  f.Base<StatModifierBuff>();
  f("m_value", &SpeedBuff::m_value);
  f("m_speed_modifer", &SpeedBuff::m_modifier);
}

}  // namespace zr
