#pragma once

#include "player/stat_modifier_buff.hpp"

namespace zr {

// Extra armour for the whole team: `m_value` points added flat.
class ArmorBuff : public StatModifierBuff {
  ZR_CLASS(ArmorBuff)
 public:
  ArmorBuff() : StatModifierBuff(StatModifier(StatType::ARMOR, 10, StatModType::Flat, 0)) {}

  static void Describe(Fields<ArmorBuff>& f);

 protected:
  float ModifierValue() const override { return static_cast<float>(m_value); }

 private:
  int m_value = 10;
};

}  // namespace zr
