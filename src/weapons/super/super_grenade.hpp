#pragma once

#include "foundations/damage_box.hpp"
#include "weapons/super/super_projectile.hpp"

namespace zr {

// The thrown grenade: launched once, it bounces freely off walls and bodies and
// explodes after its fuse (1 s), never on contact; the blast hurts enemies ten times
// as hard as the packet says.
class SuperGrenade : public SuperProjectile {
  ZR_CLASS(SuperGrenade)
 public:
  static constexpr float kSpin = 600.0f;

  const DamageBox& GetDamageBox() const { return m_damage_box; }

  static void Describe(Fields<SuperGrenade>& f);

 protected:
  void Expire() override;
  bool KeepsSteering() const override { return !m_is_reflection; }
  float SpinSpeed() const override { return kSpin; }

 private:
  Ref<Object> m_anim_explosion;
  DamageBox m_damage_box;
  bool m_is_reflection = true;
};

}  // namespace zr
