#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Object;
class PlayerStat;

// The kill-all goal: from 20 s after the start it counts what is left under the
// level's "Enemy" container every few seconds, and the horde waves still to come that
// hold the level; with none left the level is won
// ("NextLevel"). Once five or fewer remain, an arrow around player one points at the
// next of them and stays until the end.
class TargetKillAllEnemy : public Component {
  ZR_CLASS(TargetKillAllEnemy)
 public:
  static constexpr float kFirstCheckSeconds = 20.0f;
  static constexpr int kArrowAtOrBelow = 5;

  void OnStart() override;
  void OnUpdate() override;

  int CountEnemy() const { return m_count_enemy; }
  bool IsArrowShown() const { return m_shoow_arrow; }

  static void Describe(Fields<TargetKillAllEnemy>& f);

 private:
  Routine CheckEnemies();

  int m_count_enemy = 10;
  float m_time_check_all_enemy_destroy = 5.0f;
  Ref<Object> m_enemy_transform;
  Ref<Object> m_arrow;
  Ref<Object> m_target;
  bool m_shoow_arrow = false;
  Ref<PlayerStat> m_player_one_stat;
};

}  // namespace zr
