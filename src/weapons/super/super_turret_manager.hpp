#pragma once

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/super/super_weapon.hpp"

namespace zr {

// Releases a turret where the player stands: one from the pool per release.
class SuperTurretManager : public SuperWeapon {
  ZR_CLASS(SuperTurretManager)
 public:
  static void Describe(Fields<SuperTurretManager>& f);

 protected:
  void Activate() override;

 private:
  Ref<Object> m_super_turret;
};

}  // namespace zr
