/*
 * Switches a zombie between searching for a player and attacking one. While searching, wandering
 * is on and the FindPlayer routine calls SearchPlayer at intervals; a sighting or a hit leads to
 * Engage, which turns wandering off and hands the target to the attack component. That component's
 * OnFindPlayer event brings the zombie back to searching. m_state_ai guards both transitions, so a
 * repeated hit or loss event changes nothing. OnEnable and OnDisable add and remove the event
 * handlers in pairs, and death despawns the object into a pool, so OnEnable has to restore a fresh
 * state.
 */
#include "enemies/ai/ai_zombie.hpp"

#include <limits>

#include "enemies/ai/abstract_ai_attack_player.hpp"
#include "enemies/ai/ai_zombie_random_behaviour.hpp"
#include "foundations/get_layer_mask.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/singleton.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics2d.hpp"
#include "player/player_stat.hpp"
#include "shared/combat/enemy_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(AIZombie);

void AIZombie::Describe(Fields<AIZombie>& f) {
  f("m_is_immediately_attack_player", &AIZombie::m_is_immediately_attack_player);
  f("m_eye_direction", &AIZombie::m_eye_direction);
  f("m_inverse_scale_x", &AIZombie::m_inverse_scale_x);
  f("m_base_scale_x", &AIZombie::m_base_scale_x, DumpOnly);
  f("m_state_ai", &AIZombie::m_state_ai, DumpOnly);
  f("m_target_player", &AIZombie::m_target_player, DumpOnly);
  f("m_time_find_target", &AIZombie::m_time_find_target);
  f("m_buff_time_target", &AIZombie::m_buff_time_target, DumpOnly);
  f("m_buff_radius_find_player", &AIZombie::m_buff_radius_find_player, DumpOnly);
  f("m_radius_find_player", &AIZombie::m_radius_find_player);
  f("m_is_dead", &AIZombie::m_is_dead, DumpOnly);
  f("m_in_attack_mode", &AIZombie::m_in_attack_mode, DumpOnly);
  f("m_attak_mode_colldown", &AIZombie::m_attak_mode_colldown, DumpOnly);
  f.Method("AttackImmediately", &AIZombie::AttackImmediately);
}

void AIZombie::OnCreate() {
  Object* self = GetObject();
  m_nav_mesh_agent.Reset(self->GetComponent<NavMeshAgent>());
  m_enemy_stat.Reset(self->GetComponent<EnemyStat>());
  m_animator.Reset(self->GetComponent<Animator>());
  m_ai_zombie_random_behaviour.Reset(self->GetComponent<AIZombieRandomBehaviour>());
  m_attack_player.Reset(self->GetComponent<AbstractAIAttackPlayer>());
  // These copies keep the values from creation: an interval of 0.2 stays 0.2 here even after
  // OnStart raises m_time_find_target to 0.5.
  m_buff_time_target = m_time_find_target;
  m_buff_radius_find_player = m_radius_find_player;
  if (NavMeshAgent* agent = m_nav_mesh_agent.Get()) {
    // Movement stays in the screen plane; facing is ours.
    agent->SetUpdateRotation(false);
    agent->SetUpdateUpAxis(false);
  } else {
    Log::Warning("AIZombie on '" + self->Path() + "' has no NavMeshAgent: it cannot move");
  }
  if (!m_attack_player) Log::Warning("AIZombie on '" + self->Path() + "' has no attack component: it never attacks");
  const float scale_x = GetTransform().LocalScale().x;
  // The scale must be read before LookTo overwrites its sign. With a scale of 1 and the inverse
  // flag set, the base becomes -1, so looking right shows -1 and looking left shows 1.
  m_base_scale_x = m_inverse_scale_x ? -scale_x : scale_x;
  // A zombie placed looking left shows it before it first moves.
  LookTo(m_eye_direction);
}

void AIZombie::LookTo(EyeDir direction) {
  m_eye_direction = direction;
  Vector3 scale = GetTransform().LocalScale();
  scale.x = direction == EyeDir::LEFT ? -m_base_scale_x : m_base_scale_x;
  GetTransform().SetLocalScale(scale);
}

// A pooled zombie may come back with the target, flags and attack state of its previous life, so
// all of these are reset here.
void AIZombie::OnEnable() {
  m_in_attack_mode = false;
  m_attak_mode_colldown = kAttackModeCooldown;
  m_state_ai = StateAI::FIND_PLAYER;
  m_target_player.Reset(nullptr);
  m_search = StartRoutine(FindPlayer(m_time_find_target));
  if (EnemyStat* stat = m_enemy_stat.Get()) {
    stat->OnDamage.Add(this, &AIZombie::OnDamage);
    stat->OnDestroyEnemy.Add(this, &AIZombie::OnDestroyEnemy);
  }
  SetWandering(true);
  if (AbstractAIAttackPlayer* attack = m_attack_player.Get()) {
    attack->OnFindPlayer.Add(this, &AIZombie::OnFindPlayer);
    attack->SetTargetPlayer(nullptr);
    attack->SetEnabled(false);
  }
  m_is_dead = false;
  // This must stay last: Engage, reached through OnDamage, stops the search, turns wandering off
  // and enables the attack component, and the steps above would undo that.
  if (m_is_immediately_attack_player) OnDamage(nullptr);
}

void AIZombie::OnStart() {
  // Searching more often than twice a second is not worth it; the very first search
  // has already been scheduled with the authored interval.
  if (m_time_find_target <= kMinTimeFindTarget) m_time_find_target = kMinTimeFindTarget;
}

void AIZombie::OnDisable() {
  StopAllRoutines();
  if (EnemyStat* stat = m_enemy_stat.Get()) {
    stat->OnDamage.Remove(this, &AIZombie::OnDamage);
    stat->OnDestroyEnemy.Remove(this, &AIZombie::OnDestroyEnemy);
  }
  if (AbstractAIAttackPlayer* attack = m_attack_player.Get())
    attack->OnFindPlayer.Remove(this, &AIZombie::OnFindPlayer);
}

void AIZombie::OnUpdate() {
  // A scripted scene holds the players still: a zombie on one lets go and wanders.
  if (Constants::IS_BLOCK_CONTROLL && m_state_ai == StateAI::ATTACK_PLAYER) OnFindPlayer();
  const NavMeshAgent* agent = m_nav_mesh_agent.Get();
  const float speed = agent ? agent->Velocity().Magnitude() : 0.0f;
  // Below this speed the last facing is kept, so a nearly still zombie does not flip from side to
  // side. At a speed of 0.07 it already turns but still plays "Idle", because walking needs more
  // than 0.1. During an attack the animation is left to the attack component.
  if (!m_is_dead && speed > kFacingSpeed) {
    LookTo(agent->Velocity().x < 0.0f ? EyeDir::LEFT : EyeDir::RIGHT);
  }
  if (!m_is_dead && m_state_ai != StateAI::ATTACK_PLAYER) Play(speed > kWalkAnimationSpeed ? "Walk" : "Idle");

  // The countdown also runs during an attack, so a provoked zombie that loses its player returns
  // after anything up to about 3 s, depending on where the countdown stood. m_in_attack_mode
  // survives the loss, which is what makes this retry happen.
  if (m_attak_mode_colldown <= 0.0f) {
    m_attak_mode_colldown = kAttackModeCooldown;
    if (m_in_attack_mode && m_state_ai != StateAI::ATTACK_PLAYER) OnDamage(nullptr);
  } else {
    m_attak_mode_colldown -= Time::DeltaTime();
  }
}

void AIZombie::AttackImmediately() {
  m_in_attack_mode = true;
  OnDamage(nullptr);
}

// The first wait uses the argument and later ones read the field again. With an authored interval
// of 0.2 the first search comes after 0.2 s and the next ones 0.5 s apart, once OnStart has raised
// the field.
Routine AIZombie::FindPlayer(float time) {
  while (true) {
    co_await Wait(time);
    SearchPlayer();
    if (m_state_ai != StateAI::FIND_PLAYER) co_return;
    time = m_time_find_target;
  }
}

// The nearest solid collider decides the whole pass: if its player is dead, out of range, behind
// the zombie or hidden, the pass ends without trying another, and the routine searches again
// later.
void AIZombie::SearchPlayer() {
  const Vector2 position = GetTransform().Position().XY();
  const int player_mask = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetPlayer());
  Collider2D* nearest = nullptr;
  float nearest_distance = std::numeric_limits<float>::max();
  for (Collider2D* collider : Physics2D::OverlapCircleAll(position, m_radius_find_player, player_mask)) {
    if (collider->IsTrigger()) continue;
    const float distance = Vector2::Distance(position, collider->GetObject()->GetTransform().Position().XY());
    if (distance < nearest_distance) {
      nearest_distance = distance;
      nearest = collider;
    }
  }
  if (!nearest) return;
  PlayerStat* player = nearest->GetObject()->GetComponentInParent<PlayerStat>();
  if (!player || player->IsDead()) return;
  const Object* centre = player->GetCentreShoot() ? player->GetCentreShoot() : player->GetObject();
  const Vector2 to_player = centre->GetTransform().Position().XY() - position;
  const float distance = to_player.Magnitude();
  // The circle query accepts a collider that merely touches the radius, while this measures to the
  // player's centre. With a radius of 12, a collider edge at 11.8 whose centre lies at 12.3 is
  // dropped here.
  if (distance > m_radius_find_player) return;
  const Vector2 direction = to_player.Normalized();
  if (m_state_ai == StateAI::FIND_PLAYER) {
    // A player exactly above or below has a direction x of 0 and is noticed whichever way the
    // zombie looks.
    if (m_eye_direction == EyeDir::RIGHT && direction.x < 0.0f) return;
    if (m_eye_direction == EyeDir::LEFT && direction.x > 0.0f) return;
  }
  if (IsViewBlocked(*player, direction, distance)) return;
  Engage(player);
}

bool AIZombie::IsViewBlocked(const PlayerStat& player, Vector2 direction, float distance) const {
  const int default_mask = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetDefault());
  const Object* self = GetObject();
  const Object* player_object = player.GetObject();
  for (const RaycastHit2D& hit :
       Physics2D::RaycastAll(GetTransform().Position().XY(), direction, m_radius_find_player, default_mask)) {
    if (hit.is_trigger || hit.object == self || hit.object == player_object) continue;
    // The ray spans the full search radius, so hits past the player must be sorted out by
    // distance: with the player at 5, a wall at 3 blocks the view and one at 7 does not.
    if (hit.distance < distance) return true;
  }
  return false;
}

void AIZombie::Engage(PlayerStat* player) {
  AbstractAIAttackPlayer* attack = m_attack_player.Get();
  if (!attack || !player) return;
  // Nobody goes for a player held by a scripted scene; a provoked zombie comes back
  // once the scene is over (attack mode).
  if (Constants::IS_BLOCK_CONTROLL) return;
  if (m_state_ai == StateAI::FIND_PLAYER) SetWandering(false);
  attack->SetEnabled(true);
  attack->SetTargetPlayer(player);
  m_target_player.Reset(player);
  m_state_ai = StateAI::ATTACK_PLAYER;
  m_in_attack_mode = true;
  // When a hit starts the attack, a search is still waiting in its routine; it is stopped here so
  // that it cannot fire during the attack. OnFindPlayer starts a new one.
  StopRoutine(m_search);
}

void AIZombie::OnDamage(Object* from) {
  // An attacking zombie keeps its target, whoever hits it.
  if (m_state_ai == StateAI::ATTACK_PLAYER) return;
  PlayerStat* target = nullptr;
  if (from) {
    PlayerStat* attacker = from->GetComponentInParent<PlayerStat>();
    // A source that is not a tagged player falls through to the choice below, as if there were
    // none.
    if (attacker && attacker->GetObject()->CompareTag("Player")) target = attacker;
  }
  if (!target) target = ChooseTargetWithoutSource(GetTransform().Position().XY());
  if (!target) return;
  Engage(target);
}

PlayerStat* AIZombie::ChooseTargetWithoutSource(Vector2 position) {
  PlayerStat* one = PlayerStat::GetPlayerStat_ONE();
  PlayerStat* two = PlayerStat::GetPlayerStat_TWO();
  if (Constants::IS_TWO_PLAYER && one && two) {
    if (one->IsDead() && two->IsDead()) return nullptr;
    if (one->IsDead()) return two;
    if (two->IsDead()) return one;
    const float to_one = Vector2::Distance(position, one->GetTransform().Position().XY());
    const float to_two = Vector2::Distance(position, two->GetTransform().Position().XY());
    // At equal distances player two is chosen.
    return to_one < to_two ? one : two;
  }
  // With one player the zombie goes for player one even when that player is dead;
  // its attack component then gives up at its next target check.
  return one;
}

void AIZombie::OnFindPlayer() {
  if (m_state_ai != StateAI::ATTACK_PLAYER) return;
  // Clearing the old routines first keeps a single search loop running after the restart below.
  StopAllRoutines();
  if (AbstractAIAttackPlayer* attack = m_attack_player.Get()) {
    attack->SetEnabled(false);
    attack->SetTargetPlayer(nullptr);
  }
  m_target_player.Reset(nullptr);
  m_state_ai = StateAI::FIND_PLAYER;
  SetWandering(true);
  m_search = StartRoutine(FindPlayer(m_time_find_target));
}

void AIZombie::OnDestroyEnemy() {
  StopAllRoutines();
  // From here on OnUpdate no longer turns the zombie or changes its animation. Despawning comes
  // last, after the routines and both behaviours have been stopped.
  m_is_dead = true;
  SetWandering(false);
  if (AbstractAIAttackPlayer* attack = m_attack_player.Get()) attack->SetEnabled(false);
  SimplePool::Despawn(GetObject());
}

void AIZombie::SetWandering(bool on) const {
  if (AIZombieRandomBehaviour* wander = m_ai_zombie_random_behaviour.Get()) wander->SetEnabled(on);
}

void AIZombie::Play(const char* state) const {
  if (Animator* animator = m_animator.Get()) animator->Play(state);
}

}  // namespace zr
