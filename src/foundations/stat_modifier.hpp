#pragma once

#include "foundations/stat_mod_type.hpp"
#include "foundations/stat_type.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A change to one stat: an amount to add (Flat) or a factor (PercentAdd, PercentMult),
// applied in ascending order. Two modifiers with equal fields are the same modifier.
struct StatModifier {
  StatType m_stat_type = StatType::NONE;
  float m_value = 0.0f;
  StatModType m_stat_mod_type = StatModType::Flat;
  // An order left out (or not given to the constructor) is -1: before every modifier
  // of non-negative order.
  int m_order = -1;

  StatModifier() = default;
  StatModifier(StatType stat_type, float value, StatModType mod_type, int order)
      : m_stat_type(stat_type), m_value(value), m_stat_mod_type(mod_type), m_order(order) {}
  StatModifier(StatType stat_type, float value, StatModType mod_type) : StatModifier(stat_type, value, mod_type, -1) {}

  bool operator==(const StatModifier&) const = default;

  static void Describe(Fields<StatModifier>& f);
};

}  // namespace zr
