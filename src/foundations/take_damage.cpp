#include "foundations/take_damage.hpp"

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"

namespace zr {

ZR_REGISTER_CLASS(TakeDamage);

void TakeDamage::Damage(DamageBox* damage) {
  if (!damage) {
    if (!m_reported_absent_packet) {
      m_reported_absent_packet = true;
      Log::Warning("TakeDamage on '" + GetObject()->Path() + "' was handed no damage packet; ignored");
    }
    return;
  }
  DelegateOnDamage.Invoke(*damage);
}

void TakeDamage::Describe(Fields<TakeDamage>& f) { f("m_number_blod", &TakeDamage::m_number_blod); }

}  // namespace zr
