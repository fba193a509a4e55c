/*
 * Registers the melee weapon and describes its sound field on top of AbstractGun's.
 */
#include "weapons/guns/steel_arms.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(SteelArms);

void SteelArms::Describe(Fields<SteelArms>& f) {
  f.Base<AbstractGun>();
  f("m_sound_shoot", &SteelArms::m_sound_shoot);
}

}  // namespace zr
