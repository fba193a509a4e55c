#pragma once

#include <string>

#include "foundations/damage_box.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Animator;
class TakeDamage;

// An explosive barrel: every hit takes its raw damage off the barrel's health, from
// whichever side it comes. At zero it breaks ("Destroy"), and a second later it blows
// up and returns to the pool. A breaking barrel only loses more health, so barrels
// set off by each other's blasts explode once each and the chain ends.
class BarrelExplosion : public Component {
  ZR_CLASS(BarrelExplosion)
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // The subscriber of the barrel's damage receiver.
  void SlotOnDamage(const DamageBox& damage);
  // Scripted scenes blow the barrel up at once without hurting anybody; a barrel
  // that is not in play any more ignores it.
  void FastBoomNotDamage();

  float Health() const { return m_health; }
  bool IsDestroy() const { return m_is_destroy; }

  static void Describe(Fields<BarrelExplosion>& f);

 private:
  Routine WaitAndExplode();

  Ref<Object> m_anim_explosion;
  float m_explosion_force = 1200.0f;
  float m_explosion_radius = 3.0f;
  float m_wait_and_destroy_time = 1.0f;
  DamageBox m_damage_box;
  Ref<TakeDamage> m_take_damage;
  float m_health = 20.0f;
  float m_max_health = 20.0f;
  bool m_is_destroy = false;
  Ref<Animator> m_anim;
  std::string m_sound_expl = "expl";
};

}  // namespace zr
