/*
 * Registers the damage buff and lists its factor and modifier after the fields of
 * StatModifierBuff.
 */
#include "player/damage_buff.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(DamageBuff);

void DamageBuff::Describe(Fields<DamageBuff>& f) {
  f.Base<StatModifierBuff>();
  f("m_value", &DamageBuff::m_value);
  f("m_damage_modifer", &DamageBuff::m_modifier);
}

}  // namespace zr
