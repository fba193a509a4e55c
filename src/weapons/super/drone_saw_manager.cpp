/*
 * Spawns a saw drone on each activation and stores the home point in it. The drone's mover
 * receives that point later, when a look finds no enemy and none was held, so the handover itself
 * starts no flight.
 */
#include "weapons/super/drone_saw_manager.hpp"

#include "platform/data/fields.hpp"
#include "weapons/super/drone_saw.hpp"

namespace zr {

ZR_REGISTER_CLASS(DroneSawManager);

void DroneSawManager::Describe(Fields<DroneSawManager>& f) {
  f.Base<SuperWeapon>();
  f("m_move_point", &DroneSawManager::m_move_point);
  f("m_drone", &DroneSawManager::m_drone);
}

void DroneSawManager::OnCreate() {
  SuperWeapon::OnCreate();
  if (!m_move_point) m_move_point.Reset(GetObject()->Find("PointMoveDrone"));
}

void DroneSawManager::Activate() {
  Object* drone = SpawnHere(m_drone.Get(), "saw-drone");
  if (DroneSaw* d = drone ? drone->GetComponent<DroneSaw>() : nullptr) d->SetTargetPlayer(m_move_point.Get());
}

}  // namespace zr
