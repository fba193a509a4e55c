/*
 * A release hands the template, the pivot and the flip flag to the base's LaunchFromAim; the
 * projectile then runs its own flight.
 */
#include "weapons/super/grenade_manager.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(GrenadeManager);

void GrenadeManager::Describe(Fields<GrenadeManager>& f) {
  f.Base<SuperWeapon>();
  f("m_grenade", &GrenadeManager::m_grenade);
  f("m_aim_rot", &GrenadeManager::m_aim_rot);
  f("m_is_flip", &GrenadeManager::m_is_flip);
}

void GrenadeManager::OnCreate() {
  SuperWeapon::OnCreate();
  // A pivot already set in the data wins over the "AIM" child.
  if (!m_aim_rot) m_aim_rot.Reset(BodyChild("AIM"));
}

void GrenadeManager::Activate() { LaunchFromAim(m_grenade.Get(), m_aim_rot.Get(), m_is_flip); }

}  // namespace zr
