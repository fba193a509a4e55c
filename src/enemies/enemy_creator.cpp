/*
 * Holds one inactive child enemy until something enters the trigger. OnCreate puts the child to
 * sleep, OnStart files the creator, child included, under the level goal's container, and
 * OnTriggerEnter moves the enemy out, wakes it and retires the creator.
 */
#include "enemies/enemy_creator.hpp"

#include "enemies/enemy_spawn_setup.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(EnemyCreator);

void EnemyCreator::Describe(Fields<EnemyCreator>& f) {
  f("m_is_attack_immediately", &EnemyCreator::m_is_attack_immediately);
  f("m_is_ignore_target_level", &EnemyCreator::m_is_ignore_target_level);
  f("m_health", &EnemyCreator::m_health);
  f("m_enemy", &EnemyCreator::m_enemy);
  f("m_parent", &EnemyCreator::m_parent);
  f("m_is_parent", &EnemyCreator::m_is_parent);
}

void EnemyCreator::OnCreate() {
  // The first child replaces any enemy named in the data.
  m_enemy.Reset(GetObject()->ChildCount() > 0 ? GetObject()->Child(0) : nullptr);
  if (!m_enemy) {
    Log::Warning("EnemyCreator on '" + GetObject()->Path() + "' has no enemy child: it wakes nobody");
    return;
  }
  m_enemy->SetActive(false);
}

void EnemyCreator::OnStart() {
  // A waiting enemy counts as alive for the kill-all goal.
  EnemySpawnSetup::Parent(*GetObject(), m_is_ignore_target_level);
}

void EnemyCreator::OnTriggerEnter(Collider2D& /*other*/) {
  Object* enemy = m_enemy.Get();
  if (!enemy || !IsActiveAndEnabled()) return;
  Object* fallback = m_is_parent ? m_parent.Get() : nullptr;
  EnemySpawnSetup::Parent(*enemy, m_is_ignore_target_level, fallback);
  enemy->SetActive(true);
  // Must follow SetActive: enabling runs EnemyStat's Revive, which would overwrite the health
  // override with the authored value.
  EnemySpawnSetup::Provoke(*enemy, m_is_attack_immediately, m_health);
  // Leaves the goal's container, where the emptied creator would otherwise stay.
  GetObject()->SetParent(nullptr);
  GetObject()->SetActive(false);
}

}  // namespace zr
