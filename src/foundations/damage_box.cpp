/*
 * Works out how much of a hit gets past armour and which armour stat answers a damage type.
 */
#include "foundations/damage_box.hpp"

#include <algorithm>

#include "platform/core/math_utils.hpp"
#include "platform/data/fields.hpp"

namespace zr {

float DamageBox::CalcDamageAndDefence(float damage, float defence, float pierce_armor) {
  const float pierce = math::Clamp(pierce_armor, 0.0f, 100.0f);
  float passed = damage - defence;
  if (passed < 0.0f) passed = 1.0f;
  // Damage 10 against defence 4 with pierce 50 gives 6 + 5 = 11; against defence 15 it gives 1 + 5
  // = 6. The outer floor matters for negative damage, whose pierce share could pull the sum below
  // 0.
  return std::max(0.0f, passed + pierce * damage * 0.01f);
}

StatType DamageBox::ArmorStatFor(TypeDamage type_damage) {
  switch (type_damage) {
    case TypeDamage::ACID: return StatType::ARMOR_ACID;
    case TypeDamage::PLASMA: return StatType::ARMOR_PLASMA;
    default: return StatType::ARMOR;
  }
}

void DamageBox::Describe(Fields<DamageBox>& f) {
  f("m_damage", &DamageBox::m_damage);
  f("m_pierce_armor", &DamageBox::m_pierce_armor);
  f("m_object_damage", &DamageBox::m_object_damage);
  f("m_type_damage", &DamageBox::m_type_damage);
  f("m_is_critical_damage", &DamageBox::m_is_critical_damage);
  f("m_from_object", &DamageBox::m_from_object);
  f("m_type_wepon", &DamageBox::m_type_wepon);
}

}  // namespace zr
