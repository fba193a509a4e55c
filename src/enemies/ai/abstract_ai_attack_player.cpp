/*
 * Runs the chase that the attack components build on and watches whether the target is still worth
 * chasing. SetTargetPlayer supplies the player, OnEnable sets the agent's speed and starts the
 * once-a-second CheckTarget, and a derived class calls ChaseStep per frame until that switches
 * m_state_attack to ATTACK. A dead, missing or unreachable target goes through OnTargetLost to the
 * OnFindPlayer event, whose listener picks the next one. OnCreate must come first, because it
 * fetches the components and fills the damage packet.
 */
#include "enemies/ai/abstract_ai_attack_player.hpp"

#include "enemies/ai/ai_zombie.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "player/player_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(AbstractAIAttackPlayer);

void AbstractAIAttackPlayer::Describe(Fields<AbstractAIAttackPlayer>& f) {
  f("m_speed_run", &AbstractAIAttackPlayer::m_speed_run);
  f("m_speed_walk", &AbstractAIAttackPlayer::m_speed_walk);
  f("m_state_attack", &AbstractAIAttackPlayer::m_state_attack);
  f("m_type_move", &AbstractAIAttackPlayer::m_type_move);
  f("m_distance_stop", &AbstractAIAttackPlayer::m_distance_stop);
  f("m_damage", &AbstractAIAttackPlayer::m_damage);
  f("m_pierce_armor", &AbstractAIAttackPlayer::m_pierce_armor);
  f("m_target_player", &AbstractAIAttackPlayer::m_target_player);
}

void AbstractAIAttackPlayer::SetTargetPlayer(PlayerStat* target) {
  m_target_player.Reset(target);
  // The path status still describes the way to the former goal, so the next ChaseStep must set a
  // destination before it trusts a Partial result.
  m_chase_destination_set = false;
}

bool AbstractAIAttackPlayer::ToFindPlayer() {
  if (!OnFindPlayer.HasSubscribers()) return false;
  OnFindPlayer.Invoke();
  return true;
}

void AbstractAIAttackPlayer::OnCreate() {
  Object* self = GetObject();
  m_ai_zombie.Reset(self->GetComponent<AIZombie>());
  m_animator.Reset(self->GetComponent<Animator>());
  m_nav_mesh_agent.Reset(self->GetComponent<NavMeshAgent>());
  // The packet is filled once, so a later change of m_damage or m_pierce_armor does not reach it;
  // DamageSide is virtual and lets a derived class widen whom it hurts.
  m_damage_box.SetDamage(m_damage);
  m_damage_box.SetObjectDamage(DamageSide());
  m_damage_box.SetTypeDamage(Constants::TypeDamage::PHYSICAL);
  m_damage_box.SetFromObject(self);
  m_damage_box.SetPierceArmor(m_pierce_armor);
}

void AbstractAIAttackPlayer::OnEnable() {
  if (NavMeshAgent* agent = m_nav_mesh_agent.Get()) {
    agent->SetSpeed(m_type_move == TypeMove::WALK ? m_speed_walk : m_speed_run);
  }
  m_chase_destination_set = false;
  Play("Idle");
  LetAgentMove();
  StartRoutine(CheckTarget());
}

void AbstractAIAttackPlayer::OnDisable() { StopAllRoutines(); }

Routine AbstractAIAttackPlayer::CheckTarget() {
  while (true) {
    co_await Wait(kTargetCheckInterval);
    const PlayerStat* target = m_target_player.Get();
    if (!target || target->IsDead()) OnTargetLost();
  }
}

void AbstractAIAttackPlayer::Play(const char* state) const {
  if (Animator* animator = m_animator.Get()) animator->Play(state);
}

void AbstractAIAttackPlayer::PlayChase() { Play(m_type_move == TypeMove::WALK ? "Walk" : "Run"); }

void AbstractAIAttackPlayer::OnTargetLost() {
  ToFindPlayer();
  // ChaseStep may have left the agent stopped for an attack; without this release the enemy would
  // stay rooted when it should wander or chase again.
  LetAgentMove();
}

void AbstractAIAttackPlayer::LetAgentMove() const {
  if (NavMeshAgent* agent = m_nav_mesh_agent.Get()) agent->SetStopped(false);
}

float AbstractAIAttackPlayer::DistanceToTarget() const {
  const PlayerStat* target = m_target_player.Get();
  if (!target) return 0.0f;
  return Vector2::Distance(GetTransform().Position().XY(), target->GetTransform().Position().XY());
}

bool AbstractAIAttackPlayer::IsZombieDead() const { return m_ai_zombie && m_ai_zombie->IsDead(); }

void AbstractAIAttackPlayer::ChaseStep() {
  PlayerStat* target = m_target_player.Get();
  NavMeshAgent* agent = m_nav_mesh_agent.Get();
  if (!target || !agent) return;
  PlayChase();
  if (m_chase_destination_set && agent->PathStatus() == NavMeshPathStatus::Partial) {
    // The player stands where the agent cannot get: let the owner look for another.
    OnTargetLost();
    return;
  }
  // A player standing still needs no new request (and no nearest-polygon search).
  const Vector2 goal = target->GetTransform().Position().XY();
  if (!agent->IsHeadingFor(goal)) agent->SetDestination(goal);
  m_chase_destination_set = true;
  // The bound is inclusive: with a stop distance of 1.0, a player at exactly 1.0 halts the agent,
  // which then needs a call such as LetAgentMove to go on.
  if (DistanceToTarget() <= m_distance_stop) {
    agent->SetStopped(true);
    m_state_attack = StateAttack::ATTACK;
    Play("Idle");
  }
}

}  // namespace zr
