/*
 * Registers the armour value and the inherited m_modifier, whose data key is spelled differently
 * from the member and must stay as it is for stored data to match.
 */
#include "player/armor_buff.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(ArmorBuff);

void ArmorBuff::Describe(Fields<ArmorBuff>& f) {
  f.Base<StatModifierBuff>();
  f("m_value", &ArmorBuff::m_value);
  f("m_armor_modifer", &ArmorBuff::m_modifier);
}

}  // namespace zr
