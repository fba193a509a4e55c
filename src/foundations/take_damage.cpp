/*
 * Forwards each damage packet to its subscribers and names the blood effect number for the data
 * layer.
 */
#include "foundations/take_damage.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(TakeDamage);

void TakeDamage::Damage(const DamageBox& damage) { DelegateOnDamage.Invoke(damage); }

void TakeDamage::Describe(Fields<TakeDamage>& f) { f("m_number_blod", &TakeDamage::m_number_blod); }

}  // namespace zr
