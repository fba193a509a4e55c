/*
 * Decides when a kill-all level is won and steers the arrow that leads player one to the remaining
 * enemies. CheckEnemies is a slow polling routine that owns the count, raises the arrow flag and
 * broadcasts the win, while OnUpdate moves the arrow each frame once that flag is set. The two
 * share m_shoow_arrow and the player reference, which either of them may fill in.
 */
#include "level/goals/target_kill_all_enemy.hpp"

#include <cmath>

#include "enemies/horde_waves.hpp"
#include "foundations/game_events.hpp"
#include "platform/core/log.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "player/player_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(TargetKillAllEnemy);

void TargetKillAllEnemy::OnStart() {
  if (!m_enemy_transform) m_enemy_transform.Reset(GetObject()->Find("Enemy"));
  if (!m_arrow) m_arrow.Reset(GetObject()->Find("Arrow"));
  if (!m_enemy_transform) Log::Warning("TargetKillAllEnemy on '" + GetObject()->Path() + "' has no child \"Enemy\"");
  if (Object* arrow = m_arrow.Get()) arrow->SetActive(false);
  StartRoutine(CheckEnemies());
}

Routine TargetKillAllEnemy::CheckEnemies() {
  co_await Wait(kFirstCheckSeconds);
  m_player_one_stat.Reset(PlayerStat::GetPlayerStat_ONE());
  for (;;) {
    const Object* enemies = m_enemy_transform.Get();
    // A missing container counts as zero enemies, so without waves holding the level the first
    // check already wins it.
    m_count_enemy = (enemies ? enemies->ChildCount() : 0) + HordeWaves::ZonesHoldingLevel();
    if (m_count_enemy <= 0) {
      if (Object* arrow = m_arrow.Get()) arrow->SetActive(false);
      // OnUpdate would switch the arrow back on if the flag stayed set. Returning afterwards ends
      // the polling, so the win is broadcast once per routine.
      m_shoow_arrow = false;
      Messenger::Broadcast(GameEvents::NEXT_LEVEL);
      co_return;
    }
    // Waves count towards the limit too: 3 enemies and 2 zones make 5 and raise the flag, though
    // OnUpdate hides the arrow while the container is empty.
    if (m_count_enemy <= kArrowAtOrBelow && !m_shoow_arrow) {
      if (Object* arrow = m_arrow.Get()) arrow->SetActive(true);
      m_shoow_arrow = true;
    }
    co_await Wait(m_time_check_all_enemy_destroy);
  }
}

void TargetKillAllEnemy::OnUpdate() {
  if (!m_shoow_arrow) return;
  Object* arrow = m_arrow.Get();
  if (!arrow) return;
  // While only horde waves still to come hold the level, there is nobody to point at.
  const Object* enemies = m_enemy_transform.Get();
  const bool anyone = enemies && enemies->ChildCount() > 0;
  arrow->SetActive(anyone);
  if (!anyone) return;
  // A player who joins late is picked up here as well as at the checks.
  if (!m_player_one_stat) m_player_one_stat.Reset(PlayerStat::GetPlayerStat_ONE());
  const PlayerStat* player = m_player_one_stat.Get();
  if (!player) return;
  // The target is looked up afresh each frame, so when the first child is gone the arrow turns to
  // the one that took its place.
  m_target.Reset(enemies->Child(0));
  const Object* target = m_target.Get();
  if (!target) return;
  const Vector3 from = player->GetTransform().Position();
  const Vector3 to = target->GetTransform().Position();
  Transform& t = arrow->GetTransform();
  t.SetPosition({from.x, from.y, t.Position().z});
  const float dx = to.x - from.x, dy = to.y - from.y;
  // The angle is in degrees, counter-clockwise from the x axis: a target straight above (dx 0, dy
  // 3) gives 90. Coinciding points have no direction and give 0.
  t.SetRotation(dx == 0.0f && dy == 0.0f ? 0.0f : std::atan2(dy, dx) * math::kRadToDeg);
}

void TargetKillAllEnemy::Describe(Fields<TargetKillAllEnemy>& f) {
  f("m_count_enemy", &TargetKillAllEnemy::m_count_enemy, DumpOnly);
  f("m_time_check_all_enemy_destroy", &TargetKillAllEnemy::m_time_check_all_enemy_destroy);
  f("m_enemy_transform", &TargetKillAllEnemy::m_enemy_transform);
  f("m_arrow", &TargetKillAllEnemy::m_arrow);
  f("m_target", &TargetKillAllEnemy::m_target, DumpOnly);
  f("m_shoow_arrow", &TargetKillAllEnemy::m_shoow_arrow, DumpOnly);
  f("m_player_one_stat", &TargetKillAllEnemy::m_player_one_stat, DumpOnly);
}

}  // namespace zr
