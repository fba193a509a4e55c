#pragma once

#include "foundations/damage_box.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class AbstractGun;
class NPS_Stats;

// The gun arm of an ally soldier: it looks for the nearest enemy it can see within
// `m_radius_find_enemy` of its gun, turns the gun in "Sprites/SlotGuns" toward it and
// fires when the gun points at it and no wall stands between them. Without a target
// the gun swings back level. It holds fire once it is dead or every player is.
class SimpleSolderShooter : public Component {
  ZR_CLASS(SimpleSolderShooter)
 public:
  static constexpr float kFirstSearchDelay = 1.0f;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  // The aim point of the enemy it shoots at (its "CentreShoot"), or none.
  Object* EnemyTarget() const { return m_enemy_target.Get(); }
  AbstractGun* Gun() const { return m_gun.Get(); }
  const DamageBox& GetDamageBox() const { return m_damage_box; }

  static void Describe(Fields<SimpleSolderShooter>& f);

 private:
  // One search; true when a target was held or is found.
  bool LookForEnemy();
  // The nearest visible enemy's aim point, or none.
  Object* SearchEnemy() const;
  bool CanShoot() const;
  bool IsShotClear(Vector2 target_point) const;

  float m_damage = 60.0f;
  float m_pierce_armor = 5.0f;
  DamageBox m_damage_box;
  Ref<Object> m_gun_slot;
  Ref<AbstractGun> m_gun;
  float m_move_rot_gun = 600.0f;
  float m_time_find_enemy = 0.05f;
  float m_radius_find_enemy = 10.0f;
  Ref<Object> m_enemy_target;
  Ref<NPS_Stats> m_nps_stats;
};

}  // namespace zr
