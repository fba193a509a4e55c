/*
 * Prepares a freshly spawned enemy in two independent steps: Parent decides whether it hangs under
 * the level goal's container, and Provoke sets its temper and health.
 */
#include "enemies/enemy_spawn_setup.hpp"

#include "enemies/ai/ai_zombie.hpp"
#include "platform/core/object.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "shared/progress/target_level.hpp"

namespace zr {

Object* EnemySpawnSetup::EnemyContainer() {
  const TargetLevel* goal = TargetLevel::GetTargetLevel();
  return goal ? goal->GetEnemyTransform() : nullptr;
}

void EnemySpawnSetup::Parent(Object& enemy, bool ignore_target_level, Object* fallback_parent) {
  enemy.SetParent(ignore_target_level ? fallback_parent : EnemyContainer());
}

void EnemySpawnSetup::Provoke(Object& enemy, bool attack_immediately, int health) {
  if (attack_immediately) {
    if (AIZombie* zombie = enemy.GetComponent<AIZombie>()) {
      zombie->SetInAttackMode(true);
      zombie->OnDamage(nullptr);
    }
  }
  // Zero or less keeps the enemy's own health; a positive value replaces both base and current, so
  // it starts full.
  if (health > 0) {
    if (EnemyStat* stat = enemy.GetComponent<EnemyStat>()) {
      stat->GetHealth().SetBaseValue(static_cast<float>(health));
      stat->GetHealth().SetCurrValue(static_cast<float>(health));
    }
  }
}

}  // namespace zr
