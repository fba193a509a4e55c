/*
 * Spawns the turret template at the manager's own pose through SpawnHere, which only logs a
 * warning when none is set.
 */
#include "weapons/super/super_turret_manager.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(SuperTurretManager);

void SuperTurretManager::Describe(Fields<SuperTurretManager>& f) {
  f.Base<SuperWeapon>();
  f("m_super_turret", &SuperTurretManager::m_super_turret);
}

void SuperTurretManager::Activate() { SpawnHere(m_super_turret.Get(), "turret"); }

}  // namespace zr
