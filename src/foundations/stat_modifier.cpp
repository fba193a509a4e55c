#include "foundations/stat_modifier.hpp"

#include "platform/data/fields.hpp"

namespace zr {

void StatModifier::Describe(Fields<StatModifier>& f) {
  f("m_stat_type", &StatModifier::m_stat_type)
   ("m_value", &StatModifier::m_value)
   ("m_stat_mod_type", &StatModifier::m_stat_mod_type)
   ("m_order", &StatModifier::m_order);
}

}  // namespace zr
