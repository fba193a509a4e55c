/*
 * Registers the drone's gunner, which differs from AllyShooter only in its gun path.
 */
#include "weapons/super/simple_drone_shooter.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(SimpleDroneShooter);

void SimpleDroneShooter::Describe(Fields<SimpleDroneShooter>& f) { f.Base<AllyShooter>(); }

}  // namespace zr
