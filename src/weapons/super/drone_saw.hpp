#pragma once

#include <string>

#include "foundations/damage_box.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"
#include "weapons/super/ally_lifetime.hpp"

namespace zr {

class AIDroneSawMove;
class Animator;

// The saw drone: for 31 s it flies at the nearest enemy in sight (home to the player
// when there is none) and cuts every enemy within reach of its spinning saw five times
// a second.
class DroneSaw : public Component {
  ZR_CLASS(DroneSaw)
 public:
  static constexpr float kSearchStartDelay = 1.0f;
  static constexpr float kAttackInterval = 0.2f;
  static constexpr float kAttackRadius = 1.5f;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  void SetTargetPlayer(Object* point) { m_player_target.Reset(point); }
  Object* EnemyTarget() const { return m_enemy_target.Get(); }
  // Returns the saw drone to the pool; the end of its "Hide" animation calls it.
  void DestroyDrone();
  const AllyLifetime& Lifetime() const { return m_lifetime; }
  const DamageBox& GetDamageBox() const { return m_damage_box; }

  static void Describe(Fields<DroneSaw>& f);

 private:
  // One look for the nearest enemy in sight; true when one was held or is found.
  bool LookForTarget();
  Routine Attack();
  void SendMover(Object* point);

  float m_damage = 30.0f;
  float m_pierce_armor = 5.0f;
  DamageBox m_damage_box;
  float m_move_rot_saw = 600.0f;
  Ref<Object> m_saw_transform;
  float m_time_find_enemy = 0.05f;
  float m_radius_find_enemy = 10.0f;
  Ref<Object> m_enemy_target;
  Ref<Object> m_player_target;
  Ref<AIDroneSawMove> m_ai_move;
  float m_time_left = 31.0f;
  Ref<Animator> m_animator;
  std::string m_sound_kick;
  AllyLifetime m_lifetime;
};

}  // namespace zr
