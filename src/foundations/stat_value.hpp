#pragma once

#include <limits>
#include <vector>

#include "foundations/stat_modifier.hpp"
#include "foundations/stat_type.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// One numeric property of a fighter: a base value, ordered modifiers, a cached final
// value between bounds, and a current value (remaining health, charge) that moves
// between the lower bound and the final value.
class StatValue {
 public:
  // Raised with the current value whenever it is written.
  MulticastEvent<float> CurrValueChange;
  // Raised with the final value whenever it is recalculated, changed or not.
  MulticastEvent<float> ValueChange;

  StatValue() = default;
  explicit StatValue(StatType type) : m_type(type) {}
  StatValue(float base_value, StatType type) : m_type(type), m_base_value(base_value) {}
  StatValue(float base_value, StatType type, float min_value)
      : m_type(type), m_base_value(base_value), m_min_value(min_value) {}
  // A copy takes the numbers and modifiers, never the subscribers of the original.
  StatValue(const StatValue& other);
  StatValue& operator=(const StatValue& other);

  StatType getStatType() const { return m_type; }
  void setStatType(StatType type) { m_type = type; }

  float BaseValue() const { return m_base_value; }
  // Recalculates at once when the stat is dirty or the base changed.
  void SetBaseValue(float base_value);
  // The final value; recalculated first after a base or modifier change.
  float Value() const;
  float MinValue() const { return m_min_value; }
  float MaxValue() const { return m_max_value; }

  float CurrValue() const { return m_curr_value; }
  // Stores x held between the lower bound and Value, and notifies.
  void SetCurrValue(float x);
  float CurrValueToMax();

  void AddModifier(const StatModifier& mod);
  // False, and nothing happens, when no equal modifier is present.
  bool RemoveModifier(const StatModifier& mod);
  // Removes the first match of each element; answers false unless the list was empty
  // while the stat was already dirty (the clamp that follows recalculates it).
  bool RemoveModifier(const std::vector<StatModifier>& mods);
  const std::vector<StatModifier>& Modifiers() const { return m_stat_modifiers; }

  // The final value from the base and the modifiers, without touching the cache.
  float CalculateFinalValue() const;

  static void Describe(Fields<StatValue>& f);

 private:
  // After a modifier change: the current value never exceeds the final value, and
  // at or below the lower bound it drops to 0.
  void ClampCurrentAndNotify();

  StatType m_type = StatType::NONE;
  float m_base_value = 0.0f;
  float m_curr_value = 0.0f;
  float m_min_value = 0.0f;
  float m_max_value = std::numeric_limits<float>::max();
  mutable bool m_is_dirty = true;
  mutable float m_last_base_value = 0.0f;
  mutable float m_value = -99999.0f;
  std::vector<StatModifier> m_stat_modifiers;
};

}  // namespace zr
