#pragma once

#include "foundations/damage_box.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class ParticleSystem;

// The burning patch a fire bottle leaves: for 15 s it burns every enemy within 1.5
// units every 0.3 s, then its smoke dies down and it returns to the pool.
class SuperFire : public Component {
  ZR_CLASS(SuperFire)
 public:
  static constexpr float kBurnTime = 15.0f;
  static constexpr float kAttackInterval = 0.3f;
  static constexpr float kRadius = 1.5f;
  static constexpr float kSmokeOutTime = 1.0f;

  void OnCreate() override;
  void OnEnable() override;

  const DamageBox& GetDamageBox() const { return m_damage_box; }

  static void Describe(Fields<SuperFire>& f);

 private:
  Routine Burn();
  void SetSmoke(bool on);

  DamageBox m_damage_box;
  Ref<ParticleSystem> m_fire_1;
  Ref<ParticleSystem> m_fire_2;
};

}  // namespace zr
