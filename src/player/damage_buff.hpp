#pragma once

#include "player/stat_modifier_buff.hpp"

namespace zr {

// A factor on the physical damage of the whole team (2 doubles it, the default 0.5 halves it).
class DamageBuff : public StatModifierBuff {
  ZR_CLASS(DamageBuff)
 public:
  DamageBuff() : StatModifierBuff(StatModifier(StatType::DAMAGE, 0.5f, StatModType::PercentAdd, 1)) {}

  static void Describe(Fields<DamageBuff>& f);

 protected:
  float ModifierValue() const override { return static_cast<float>(m_value); }

 private:
  float m_value = 0.5f;
};

}  // namespace zr
