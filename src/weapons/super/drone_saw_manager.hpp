#pragma once

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/super/super_weapon.hpp"

namespace zr {

// Releases a saw drone: each release takes one from the pool at the manager and gives
// it "PointMoveDrone" (a child of the manager) as the home it returns to.
class DroneSawManager : public SuperWeapon {
  ZR_CLASS(DroneSawManager)
 public:
  void OnCreate() override;

  static void Describe(Fields<DroneSawManager>& f);

 protected:
  void Activate() override;

 private:
  Ref<Object> m_move_point;
  Ref<Object> m_drone;
};

}  // namespace zr
