#pragma once

#include <array>

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/super/super_weapon.hpp"

namespace zr {

class SuperKnifeDamage;

// Four knives circling the player for fifteen seconds: the pivot "Weapons" turns at
// 600 degrees per second of game time (so a pause stops it), while the fifteen
// seconds run in real time; the knives fade out during the last second. A new release
// restarts the fifteen seconds.
class SuperKnifeManager : public SuperWeapon {
  ZR_CLASS(SuperKnifeManager)
 public:
  static constexpr float kSpinTime = 15.0f;
  static constexpr float kSpinSpeed = -600.0f;
  static constexpr float kFadeOutLeft = 1.0f;

  void OnCreate() override;
  void OnEnable() override;

  Object* Pivot() const { return m_weapons.Get(); }

  static void Describe(Fields<SuperKnifeManager>& f);

 protected:
  void Activate() override;

 private:
  Routine Spin();
  std::array<SuperKnifeDamage*, 4> Knives() const;

  Ref<Object> m_weapons;
  Ref<SuperKnifeDamage> m_super_knife_damage_1;
  Ref<SuperKnifeDamage> m_super_knife_damage_2;
  Ref<SuperKnifeDamage> m_super_knife_damage_3;
  Ref<SuperKnifeDamage> m_super_knife_damage_4;
  RoutineHandle m_spin;
};

}  // namespace zr
