#pragma once

#include <string>

#include "foundations/damage_box.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/super/super_weapon.hpp"

namespace zr {

// A four-second salvo of homing rockets from the aim pivot, one every half second
// (plus a frame); a new release restarts the salvo.
class SuperRocketManager : public SuperWeapon {
  ZR_CLASS(SuperRocketManager)
 public:
  static constexpr float kSalvoTime = 4.0f;
  static constexpr float kShotInterval = 0.5f;

  void OnCreate() override;

  const DamageBox& GetDamageBox() const { return m_damage_box; }

  static void Describe(Fields<SuperRocketManager>& f);

 protected:
  void Activate() override;

 private:
  void Launch();

  DamageBox m_damage_box;
  Ref<Object> m_rocket;
  Ref<Object> m_aim_rot;
  bool m_is_flip = true;
  std::string m_sound_shoot;
};

}  // namespace zr
