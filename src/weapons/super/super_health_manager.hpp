#pragma once

#include <string>

#include "foundations/damage_box.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/super/super_weapon.hpp"

namespace zr {

// The healing wave: released while its owner lives, it gives every living player
// within `m_radius` (the partner too) `m_helath` health once and hurts the enemies
// within `m_radius` - 3 of its centre, with `m_sound_heal` if set.
class SuperHealthManager : public SuperWeapon {
  ZR_CLASS(SuperHealthManager)
 public:
  static constexpr float kDamageRadiusShrink = 3.0f;

  const DamageBox& GetDamageBox() const { return m_damage_box; }

  static void Describe(Fields<SuperHealthManager>& f);

 protected:
  void Activate() override;

 private:
  void HealPlayers();

  Ref<Object> m_super_health;
  float m_radius = 8.0f;
  int m_helath = 500;
  DamageBox m_damage_box;
  std::string m_sound_heal;
};

}  // namespace zr
