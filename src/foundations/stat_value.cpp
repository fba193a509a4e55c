/*
 * Works out a stat's final value on demand from its base and modifiers, and keeps the current
 * value in step. A modifier change marks the cache dirty, and the clamp that follows calls Value,
 * which recalculates and raises ValueChange before CurrValueChange goes out. Value is const yet
 * can notify, so even a plain read may run subscribers.
 */
#include "foundations/stat_value.hpp"

#include <algorithm>

#include "platform/data/fields.hpp"

namespace zr {

StatValue::StatValue(const StatValue& other) { *this = other; }

// The two events are left out: the target keeps its own subscribers and does not notify them of
// the new numbers.
StatValue& StatValue::operator=(const StatValue& other) {
  if (this == &other) return *this;
  m_type = other.m_type;
  m_base_value = other.m_base_value;
  m_curr_value = other.m_curr_value;
  m_min_value = other.m_min_value;
  m_max_value = other.m_max_value;
  m_is_dirty = other.m_is_dirty;
  m_last_base_value = other.m_last_base_value;
  m_value = other.m_value;
  m_stat_modifiers = other.m_stat_modifiers;
  return *this;
}

void StatValue::SetBaseValue(float base_value) {
  m_base_value = base_value;
  // A new stat starts dirty, so the first call recalculates even when the base stays the same.
  if (m_is_dirty || m_base_value != m_last_base_value) Value();
}

float StatValue::Value() const {
  if (!m_is_dirty && m_last_base_value == m_base_value) return m_value;
  m_last_base_value = m_base_value;
  m_value = CalculateFinalValue();
  // Cleared before the event, so a subscriber that calls Value gets the cached number instead of
  // starting another recalculation.
  m_is_dirty = false;
  ValueChange.Invoke(m_value);
  return m_value;
}

void StatValue::SetCurrValue(float x) {
  if (x < m_min_value) {
    m_curr_value = m_min_value;
  } else if (x > Value()) {
    m_curr_value = Value();
  } else {
    m_curr_value = x;
  }
  CurrValueChange.Invoke(m_curr_value);
}

float StatValue::CurrValueToMax() {
  m_curr_value = Value();
  CurrValueChange.Invoke(m_curr_value);
  return m_curr_value;
}

void StatValue::AddModifier(const StatModifier& mod) {
  m_stat_modifiers.push_back(mod);
  m_is_dirty = true;
  // The stable sort keeps modifiers of equal order in the sequence they were added. Sequence
  // matters: on a base of 100, Flat 10 then PercentMult 2 gives 220, the reverse 210.
  std::stable_sort(m_stat_modifiers.begin(), m_stat_modifiers.end(),
                   [](const StatModifier& a, const StatModifier& b) { return a.m_order < b.m_order; });
  ClampCurrentAndNotify();
}

bool StatValue::RemoveModifier(const StatModifier& mod) {
  // Matches on all fields and erases one entry, so a modifier added twice must be removed twice.
  const auto it = std::find(m_stat_modifiers.begin(), m_stat_modifiers.end(), mod);
  if (it == m_stat_modifiers.end()) return false;
  m_stat_modifiers.erase(it);
  m_is_dirty = true;
  ClampCurrentAndNotify();
  return true;
}

bool StatValue::RemoveModifier(const std::vector<StatModifier>& mods) {
  if (mods.empty() && !m_is_dirty) return false;
  for (const StatModifier& mod : mods) {
    const auto it = std::find(m_stat_modifiers.begin(), m_stat_modifiers.end(), mod);
    if (it != m_stat_modifiers.end()) m_stat_modifiers.erase(it);
  }
  if (!mods.empty()) m_is_dirty = true;
  ClampCurrentAndNotify();
  return m_is_dirty;
}

float StatValue::CalculateFinalValue() const {
  float v = m_base_value;
  float percent_sum = 0.0f;
  for (std::size_t i = 0; i < m_stat_modifiers.size(); ++i) {
    const StatModifier& mod = m_stat_modifiers[i];
    switch (mod.m_stat_mod_type) {
      case StatModType::Flat: v += mod.m_value; break;
      case StatModType::PercentAdd: {
        // A run of adjacent PercentAdd modifiers multiplies by the sum of its factors.
        percent_sum += mod.m_value;
        // On 100, adjacent factors 1.5 and 0.5 give 100 × 2 = 200. With another kind of modifier
        // between them they form two runs and multiply separately.
        const bool run_ends =
            i + 1 == m_stat_modifiers.size() || m_stat_modifiers[i + 1].m_stat_mod_type != StatModType::PercentAdd;
        if (run_ends) {
          v *= percent_sum;
          percent_sum = 0.0f;
        }
        break;
      }
      case StatModType::PercentMult: v *= mod.m_value; break;
    }
  }
  if (v < m_min_value) v = m_min_value;
  if (v >= m_max_value) v = m_max_value;
  return v;
}

void StatValue::ClampCurrentAndNotify() {
  // A higher final value does not refill the current one: 80 stays 80 when the final value rises
  // from 100 to 150, but becomes 60 when it falls to 60.
  if (m_curr_value > Value()) m_curr_value = Value();
  if (m_curr_value <= m_min_value) m_curr_value = 0.0f;
  CurrValueChange.Invoke(m_curr_value);
}

void StatValue::Describe(Fields<StatValue>& f) {
  f("m_type", &StatValue::m_type);
  f("m_base_value", &StatValue::m_base_value);
  f("m_curr_value", &StatValue::m_curr_value);
  f("m_min_value", &StatValue::m_min_value);
  f("m_max_value", &StatValue::m_max_value);
  f("m_stat_modifiers", &StatValue::m_stat_modifiers);
}

}  // namespace zr
