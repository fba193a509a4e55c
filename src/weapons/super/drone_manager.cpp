/*
 * Spawns a drone on each activation and then gives it the follow point found at creation. A failed
 * spawn or an object without a Drone component is passed over, and a missing point leaves the
 * drone without a destination.
 */
#include "weapons/super/drone_manager.hpp"

#include "platform/data/fields.hpp"
#include "weapons/super/drone.hpp"

namespace zr {

ZR_REGISTER_CLASS(DroneManager);

void DroneManager::Describe(Fields<DroneManager>& f) {
  f.Base<SuperWeapon>();
  f("m_aim_rot", &DroneManager::m_aim_rot);
  f("m_move_point", &DroneManager::m_move_point);
  f("m_drone", &DroneManager::m_drone);
}

void DroneManager::OnCreate() {
  SuperWeapon::OnCreate();
  if (!m_aim_rot) m_aim_rot.Reset(BodyChild("AIM"));
  if (!m_move_point) m_move_point.Reset(GetObject()->Find("PointMoveDrone"));
}

void DroneManager::Activate() {
  Object* drone = SpawnHere(m_drone.Get(), "drone");
  if (Drone* d = drone ? drone->GetComponent<Drone>() : nullptr) d->SetTargetPlayer(m_move_point.Get());
}

}  // namespace zr
