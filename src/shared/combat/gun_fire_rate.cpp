/*
 * Holds a gun's firing figures to the same lower limits in Describe and in the setters:
 * SetShootingRate(0.05) stores 0.09 and SetAccuracyOfFire(-3) stores 0.
 */
#include "shared/combat/gun_fire_rate.hpp"

#include <algorithm>

#include "platform/data/fields.hpp"

namespace zr {

ZR_DEFINE_CLASS(GunFireRate);

void GunFireRate::Describe(Fields<GunFireRate>& f) {
  f("m_shooting_rate", &GunFireRate::m_shooting_rate, AtLeast(kMinShootingRate));
  f("m_accuracy_of_fire", &GunFireRate::m_accuracy_of_fire, AtLeast(0.0f));
}

void GunFireRate::SetShootingRate(float seconds) { m_shooting_rate = std::max(seconds, kMinShootingRate); }

void GunFireRate::SetAccuracyOfFire(float degrees) { m_accuracy_of_fire = std::max(degrees, 0.0f); }

void GunFireRate::ShotFired() {
  if (OnShotFired.HasSubscribers()) OnShotFired.Invoke();
}

}  // namespace zr
