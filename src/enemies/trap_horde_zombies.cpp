/*
 * Releases a horde once, on the first trigger entry. OnCreate gathers the spawn points and disarms
 * the trap if templates or points are lacking; OnTriggerEnter raises OnActivate and starts Horde,
 * which hands the settings to EnemyHorde and waits. m_is_activate covers both cases: true means
 * fired or disarmed.
 */
#include "enemies/trap_horde_zombies.hpp"

#include <utility>

#include "enemies/enemy_horde.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(TrapHordeZombies);

void TrapHordeZombies::Describe(Fields<TrapHordeZombies>& f) {
  f("m_is_activate", &TrapHordeZombies::m_is_activate, DumpOnly);
  f("m_enemys", &TrapHordeZombies::m_enemys);
  f("m_spawn_points", &TrapHordeZombies::m_spawn_points);
  f("m_timer_spawn", &TrapHordeZombies::m_timer_spawn);
  f("m_count_zombie_spawn", &TrapHordeZombies::m_count_zombie_spawn);
  f("m_is_attack_immediately", &TrapHordeZombies::m_is_attack_immediately);
  f("m_is_ignore_target_level", &TrapHordeZombies::m_is_ignore_target_level);
  f("m_health", &TrapHordeZombies::m_health);
}

void TrapHordeZombies::OnCreate() {
  // Points stored in the scene are dropped, so the children are the sole source.
  m_spawn_points.clear();
  for (Object* child : GetObject()->Children()) m_spawn_points.emplace_back(child);
  if (m_enemys.empty() || m_spawn_points.empty()) {
    Log::Warning("TrapHordeZombies on '" + GetObject()->Path() +
                 "' needs enemy templates and spawn points (children): it never fires");
    m_is_activate = true;
  }
  m_count_zombie_spawn = EnemyHorde::ClampCount(m_count_zombie_spawn);
}

void TrapHordeZombies::OnTriggerEnter(Collider2D& /*other*/) {
  // A disabled trap ignores the entry without using up its one chance, so it can still fire once
  // enabled.
  if (m_is_activate || !IsActiveAndEnabled()) return;
  OnActivate.Invoke();
  StopAllRoutines();
  StartRoutine(Horde());
  m_is_activate = true;
}

Routine TrapHordeZombies::Horde() {
  // Built apart: a braced temporary as a coroutine argument is destroyed twice by GCC.
  EnemyHorde::Params horde{
      m_enemys, m_spawn_points, m_timer_spawn, m_count_zombie_spawn, m_is_attack_immediately, m_is_ignore_target_level,
      m_health};
  // The component stays until the release has finished; then it alone is removed, and its object
  // and spawn points remain.
  co_await WaitFor(StartRoutine(EnemyHorde::Release(std::move(horde))));
  Engine::Current().Destroy(this);
}

}  // namespace zr
