#include "enemies/trap_horde_zombies.hpp"

#include "enemies/enemy_spawn_setup.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/simple_pool.hpp"

namespace zr {

ZR_REGISTER_CLASS(TrapHordeZombies);

void TrapHordeZombies::Describe(Fields<TrapHordeZombies>& f) {
  f("m_is_activate", &TrapHordeZombies::m_is_activate)("m_enemys", &TrapHordeZombies::m_enemys)(
      "m_spawn_points", &TrapHordeZombies::m_spawn_points)("m_timer_spawn", &TrapHordeZombies::m_timer_spawn)(
      "m_count_zombie_spawn", &TrapHordeZombies::m_count_zombie_spawn, Within(-kMaxZombies, kMaxZombies))(
      "m_is_attack_immediately", &TrapHordeZombies::m_is_attack_immediately)(
      "m_is_ignore_target_level", &TrapHordeZombies::m_is_ignore_target_level)("m_health", &TrapHordeZombies::m_health);
}

void TrapHordeZombies::OnCreate() {
  m_spawn_points.clear();
  for (Object* child : GetObject()->Children()) m_spawn_points.emplace_back(child);
  if (m_enemys.empty() || m_spawn_points.empty()) {
    Log::Warning("TrapHordeZombies on '" + GetObject()->Path() +
                 "' needs enemy templates and spawn points (children): it never fires");
    m_is_activate = true;
  }
  if (m_count_zombie_spawn < 0.0f) m_count_zombie_spawn = 1.0f;
  if (m_count_zombie_spawn > kMaxCount) m_count_zombie_spawn = kMaxCount;
}

void TrapHordeZombies::OnTriggerEnter(Collider2D& /*other*/) {
  if (m_is_activate || !IsActiveAndEnabled()) return;
  OnActivate.Invoke();
  StopAllRoutines();
  StartRoutine(Horde());
  m_is_activate = true;
}

Routine TrapHordeZombies::Horde() {
  co_await Wait(kDelayBeforeHorde);
  for (int n = 0; static_cast<float>(n) < m_count_zombie_spawn; ++n) {
    const Object* tmpl = m_enemys[Random::Range(0, static_cast<int>(m_enemys.size()))].Get();
    const Object* point = m_spawn_points[Random::Range(0, static_cast<int>(m_spawn_points.size()))].Get();
    if (tmpl && point) {
      const Transform& at = point->GetTransform();
      if (Object* enemy = SimplePool::Spawn(tmpl, at.Position(), at.Rotation())) {
        EnemySpawnSetup::Parent(*enemy, m_is_ignore_target_level);
        EnemySpawnSetup::Provoke(*enemy, m_is_attack_immediately, m_health);
      }
    }
    co_await Wait(m_timer_spawn);
  }
  Engine::Current().Destroy(this);
}

}  // namespace zr
