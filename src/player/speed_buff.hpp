#pragma once

#include "player/stat_modifier_buff.hpp"

namespace zr {

// A factor on the movement speed of the whole team (1 does nothing, 2 doubles).
class SpeedBuff : public StatModifierBuff {
  ZR_CLASS(SpeedBuff)
 public:
  SpeedBuff() : StatModifierBuff(StatModifier(StatType::SPEED, 2, StatModType::PercentAdd, 0)) {}

  static void Describe(Fields<SpeedBuff>& f);

 protected:
  float ModifierValue() const override { return static_cast<float>(m_value); }

 private:
  int m_value = 2;
};

}  // namespace zr
