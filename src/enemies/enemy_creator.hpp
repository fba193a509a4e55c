#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A trigger zone with one enemy waiting inside it as its first child: the enemy
// counts for the level goal while it waits, and wakes when anything enters the zone
// (the zone's layer decides who can). The creator then takes itself out of play.
class EnemyCreator : public Component {
  ZR_CLASS(EnemyCreator)
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(Collider2D& other) override;

  Object* Enemy() const { return m_enemy.Get(); }

  static void Describe(Fields<EnemyCreator>& f);

 private:
  bool m_is_attack_immediately = false;
  bool m_is_ignore_target_level = false;
  int m_health = 0;
  Ref<Object> m_enemy;
  Ref<Object> m_parent;
  bool m_is_parent = false;
};

}  // namespace zr
