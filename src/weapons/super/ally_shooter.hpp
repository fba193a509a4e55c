#pragma once

#include <string>

#include "foundations/damage_box.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class SimpleGun;

// The gunner of a shooting ally (the drone's, the turret's): it looks for the nearest
// enemy in sight of its gun slot, turns the gun slot onto it and fires the gun below
// the slot once it is on target and nothing solid stands between the ally and the
// enemy. Its packet is its own (enemies only, physical).
class AllyShooter : public Component {
  ZR_CLASS(AllyShooter)
 public:
  // The search waits this long after the ally appears.
  static constexpr float kSearchStartDelay = 1.0f;
  // Aim errors in degrees: turn above the first, fire below the second.
  static constexpr float kTurnThreshold = 0.5f;
  static constexpr float kFireThreshold = 5.0f;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  // The aim point of the enemy held, or none.
  Object* Target() const { return m_enemy_target.Get(); }
  Object* GunSlot() const { return m_gun_slot.Get(); }
  SimpleGun* Gun() const { return m_gun.Get(); }
  const DamageBox& GetDamageBox() const { return m_damage_box; }

  static void Describe(Fields<AllyShooter>& f);

 protected:
  // The gun slot's path below the ally ("Gun" on the drone, "Body/Gun" on the turret).
  virtual const char* GunSlotPath() const = 0;

 private:
  // One look for the nearest enemy in sight; true when one was held or is found.
  bool LookForTarget();
  void Aim(float delta_time);
  // True when the ally is mirrored (negative world x scale).
  bool IsMirrored() const;

  float m_damage = 30.0f;
  float m_pierce_armor = 5.0f;
  DamageBox m_damage_box;
  Ref<Object> m_gun_slot;
  Ref<SimpleGun> m_gun;
  float m_move_rot_gun = 600.0f;
  float m_time_find_enemy = 0.05f;
  float m_radius_find_enemy = 10.0f;
  Ref<Object> m_enemy_target;
};

}  // namespace zr
