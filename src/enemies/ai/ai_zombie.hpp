#pragma once

#include "foundations/constants.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class AbstractAIAttackPlayer;
class AIZombieRandomBehaviour;
class Animator;
class EnemyStat;
class NavMeshAgent;
class PlayerStat;

// The top-level behaviour of every walking enemy: it wanders and looks for a player
// in front of it (within a radius, not behind a wall) and, once it sees one or is
// hurt, hands control to the enemy's attack component until that one loses the
// player. A provoked zombie comes back to the attack by itself within 3 s.
class AIZombie : public Component {
  ZR_CLASS(AIZombie)
 public:
  using EyeDir = Constants::EyeDir;
  enum class StateAI : int { FIND_PLAYER = 0, ATTACK_PLAYER = 1 };

  static constexpr float kAttackModeCooldown = 3.0f;
  static constexpr float kMinTimeFindTarget = 0.5f;
  static constexpr float kFacingSpeed = 0.05f;
  static constexpr float kWalkAnimationSpeed = 0.1f;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  // Provoked: goes for the nearest living player at once (spawners).
  void AttackImmediately();
  // A non-lethal hit from `from` (none: an explosion, a drone, a spawner's call).
  void OnDamage(Object* from);
  void OnDestroyEnemy();
  // The attack component lost its player.
  void OnFindPlayer();

  EyeDir GetEyeDir() const { return m_eye_direction; }
  bool IsDead() const { return m_is_dead; }
  StateAI GetStateAI() const { return m_state_ai; }
  bool InAttackMode() const { return m_in_attack_mode; }
  void SetInAttackMode(bool in_attack_mode) { m_in_attack_mode = in_attack_mode; }
  PlayerStat* TargetPlayer() const { return m_target_player.Get(); }
  float TimeFindTarget() const { return m_time_find_target; }

  static void Describe(Fields<AIZombie>& f);

 private:
  Routine FindPlayer(float time);
  // One pass of the search: the nearest player in the radius, in front, in sight.
  void SearchPlayer();
  bool IsViewBlocked(const PlayerStat& player, Vector2 direction, float distance) const;
  void Engage(PlayerStat* player);
  // Whom a hit without a player source sends the zombie after.
  static PlayerStat* ChooseTargetWithoutSource(Vector2 position);
  void SetWandering(bool on) const;
  // Eye direction and the horizontal scale that shows it.
  void LookTo(EyeDir direction);
  void Play(const char* state) const;

  bool m_is_immediately_attack_player = false;
  EyeDir m_eye_direction = EyeDir::RIGHT;
  bool m_inverse_scale_x = false;
  float m_base_scale_x = 1.0f;
  StateAI m_state_ai = StateAI::FIND_PLAYER;
  Ref<NavMeshAgent> m_nav_mesh_agent;
  Ref<PlayerStat> m_target_player;
  Ref<EnemyStat> m_enemy_stat;
  Ref<Animator> m_animator;
  Ref<AIZombieRandomBehaviour> m_ai_zombie_random_behaviour;
  Ref<AbstractAIAttackPlayer> m_attack_player;
  float m_time_find_target = 1.0f;
  float m_buff_time_target = 1.0f;
  float m_buff_radius_find_player = 12.0f;
  float m_radius_find_player = 12.0f;
  bool m_is_dead = false;
  bool m_in_attack_mode = false;
  float m_attak_mode_colldown = kAttackModeCooldown;

  RoutineHandle m_search;
};

}  // namespace zr
