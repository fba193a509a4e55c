#pragma once

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/super/super_weapon.hpp"

namespace zr {

// Throws one grenade from the aim pivot the way the player faces.
class GrenadeManager : public SuperWeapon {
  ZR_CLASS(GrenadeManager)
 public:
  void OnCreate() override;

  static void Describe(Fields<GrenadeManager>& f);

 protected:
  void Activate() override;

 private:
  Ref<Object> m_grenade;
  Ref<Object> m_aim_rot;
  bool m_is_flip = true;
};

}  // namespace zr
