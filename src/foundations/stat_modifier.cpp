/*
 * Names a modifier's four fields for the data layer, tying each stored name to its member.
 */
#include "foundations/stat_modifier.hpp"

#include "platform/data/fields.hpp"

namespace zr {

void StatModifier::Describe(Fields<StatModifier>& f) {
  f("m_stat_type", &StatModifier::m_stat_type);
  f("m_value", &StatModifier::m_value);
  f("m_stat_mod_type", &StatModifier::m_stat_mod_type);
  f("m_order", &StatModifier::m_order);
}

}  // namespace zr
