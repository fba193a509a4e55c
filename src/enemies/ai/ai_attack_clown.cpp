/*
 * Runs an enemy that chases its target and blows up, either on reaching it or on being destroyed
 * first. OnUpdate follows the chase inherited from the base until the state turns to attack, while
 * OnDestroyEnemy listens to the enemy's own stat; both end in Explode. The shared m_is_boom flag
 * keeps that to one blast per enabling.
 */
#include "enemies/ai/ai_attack_clown.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "weapons/hazards/hazard_blast.hpp"

namespace zr {

ZR_REGISTER_CLASS(AIAttackClown);

void AIAttackClown::Describe(Fields<AIAttackClown>& f) {
  f.Base<AbstractAIAttackPlayer>();
  f("m_distance_attack", &AIAttackClown::m_distance_attack);
  f("m_anim_explosion", &AIAttackClown::m_anim_explosion);
  f("m_explosion_force", &AIAttackClown::m_explosion_force);
  f("m_explosion_radius", &AIAttackClown::m_explosion_radius);
  f("m_sound_expl", &AIAttackClown::m_sound_expl);
  f("m_sound_clown_scream", &AIAttackClown::m_sound_clown_scream);
  f("m_is_boom", &AIAttackClown::m_is_boom, DumpOnly);
  f("m_is_sound", &AIAttackClown::m_is_sound);
  f.Method("ToRun", &AIAttackClown::ToRun);
}

void AIAttackClown::OnCreate() {
  AbstractAIAttackPlayer::OnCreate();
  m_take_damage.Reset(GetObject()->GetComponent<TakeDamage>());
  m_enemy_stat.Reset(GetObject()->GetComponent<EnemyStat>());
  if (!SavedGame::IsSoundOn()) m_is_sound = false;
}

void AIAttackClown::OnEnable() {
  // A clown taken from the pool chases anew, whatever its last life ended in.
  m_state_attack = StateAttack::MOVE_TO_PLAYER;
  AbstractAIAttackPlayer::OnEnable();
  m_is_boom = false;
  // Paired with the Remove in OnDisable, so a clown enabled again and again does not pile up
  // subscriptions.
  if (EnemyStat* stat = m_enemy_stat.Get()) stat->OnDestroyEnemy.Add(this, &AIAttackClown::OnDestroyEnemy);
  if (!m_sound_clown_scream.empty()) {
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySound(m_sound_clown_scream, 1.0f);
  }
}

void AIAttackClown::OnDisable() {
  AbstractAIAttackPlayer::OnDisable();
  if (EnemyStat* stat = m_enemy_stat.Get()) stat->OnDestroyEnemy.Remove(this, &AIAttackClown::OnDestroyEnemy);
}

void AIAttackClown::OnUpdate() {
  // With no target nothing happens per frame, yet the destroy event can still set off the blast.
  if (!m_target_player) return;
  if (m_state_attack == StateAttack::MOVE_TO_PLAYER) {
    ChaseStep();
  } else if (!m_is_boom) {
    Explode();
  }
}

void AIAttackClown::OnDestroyEnemy() {
  if (!m_is_boom) Explode();
}

// Switches gait and agent speed together; without an agent just the gait changes.
void AIAttackClown::ToRun() {
  m_type_move = TypeMove::RUN;
  if (NavMeshAgent* agent = m_nav_mesh_agent.Get()) agent->SetSpeed(m_speed_run);
}

void AIAttackClown::Explode() {
  // Raised before the blast: should the blast destroy the clown, OnDestroyEnemy finds the flag set
  // and does not explode again.
  m_is_boom = true;
  // The clown stands in its own blast: ten times the damage, as every enemy does.
  HazardBlast::Explode(GetTransform().Position(), m_anim_explosion.Get(), m_sound_expl, m_explosion_force,
                       m_explosion_radius, m_damage_box, nullptr);
}

}  // namespace zr
