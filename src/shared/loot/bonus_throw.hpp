#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// Sometimes drops one extra pickup where its enemy died: a roll of 0-99 at or below
// `m_chances` drops it, so 2 means 3 chances in 100.
class BonusThrow : public Component {
  ZR_CLASS(BonusThrow)
 public:
  void TrowBonus();

  static void Describe(Fields<BonusThrow>& f);

 private:
  Ref<Object> m_bonus;
  int m_chances = 2;
  float m_radius_throw = 1.2f;
};

}  // namespace zr
