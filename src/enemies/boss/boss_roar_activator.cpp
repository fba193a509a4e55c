/*
 * Turns one roar broadcast into one released horde. OnRoar, subscribed while the component is
 * enabled, starts Answer, which waits for EnemyHorde::Release to finish, switches on the next wave
 * and destroys this component.
 */
#include "enemies/boss/boss_roar_activator.hpp"

#include <utility>

#include "enemies/enemy_horde.hpp"
#include "foundations/game_events.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(BossRoarActivator);

void BossRoarActivator::Describe(Fields<BossRoarActivator>& f) {
  f("m_enemys", &BossRoarActivator::m_enemys);
  f("m_spawn_points", &BossRoarActivator::m_spawn_points);
  f("m_timer_spawn", &BossRoarActivator::m_timer_spawn);
  f("m_count_zombie_spawn", &BossRoarActivator::m_count_zombie_spawn);
  f("m_is_attack_immediately", &BossRoarActivator::m_is_attack_immediately);
  f("m_is_ignore_target_level", &BossRoarActivator::m_is_ignore_target_level);
  f("m_health", &BossRoarActivator::m_health);
  f("m_after", &BossRoarActivator::m_after);
}

void BossRoarActivator::OnCreate() {
  // Whatever list was loaded is dropped: the children alone are the spawn points.
  m_spawn_points.clear();
  for (Object* child : GetObject()->Children()) m_spawn_points.emplace_back(child);
  if (m_enemys.empty() || m_spawn_points.empty()) {
    Log::Warning("BossRoarActivator on '" + GetObject()->Path() +
                 "' needs enemy templates and spawn points (children): its roar brings nobody");
  }
  m_count_zombie_spawn = EnemyHorde::ClampCount(m_count_zombie_spawn);
}

void BossRoarActivator::OnEnable() { Messenger::AddListener(GameEvents::BOSS1_ROAR, this, &BossRoarActivator::OnRoar); }

void BossRoarActivator::OnDisable() {
  Messenger::RemoveListener(GameEvents::BOSS1_ROAR, this, &BossRoarActivator::OnRoar);
}

void BossRoarActivator::OnRoar(float /*health_percent*/) {
  // A roar that comes while the horde is still being released is ignored, so one activator never
  // releases two.
  if (m_is_answering) return;
  m_is_answering = true;
  StartRoutine(Answer());
}

Routine BossRoarActivator::Answer() {
  // Built apart: a braced temporary as a coroutine argument is destroyed twice by GCC.
  EnemyHorde::Params horde{
      m_enemys, m_spawn_points, m_timer_spawn, m_count_zombie_spawn, m_is_attack_immediately, m_is_ignore_target_level,
      m_health};
  // The release runs as this component's routine, so the component has to outlive it; hence the
  // wait before Destroy.
  co_await WaitFor(StartRoutine(EnemyHorde::Release(std::move(horde))));
  // Switched on only after the release, so the next wave was not yet listening to the roar just
  // answered.
  if (Object* after = m_after.Get()) after->SetActive(true);
  Engine::Current().Destroy(this);
}

}  // namespace zr
