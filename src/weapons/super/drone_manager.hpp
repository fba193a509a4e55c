#pragma once

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/super/super_weapon.hpp"

namespace zr {

// Releases a shooting drone that follows the player: each release takes one from the
// pool at the manager and hands it the follow point "PointMoveDrone", a child of the
// manager and so of the body.
class DroneManager : public SuperWeapon {
  ZR_CLASS(DroneManager)
 public:
  void OnCreate() override;

  static void Describe(Fields<DroneManager>& f);

 protected:
  void Activate() override;

 private:
  Ref<Object> m_aim_rot;
  Ref<Object> m_move_point;
  Ref<Object> m_drone;
};

}  // namespace zr
