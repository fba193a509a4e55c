#pragma once

#include <string>

#include "audio/step_cadence.hpp"
#include "enemies/boss/ring_volley.hpp"
#include "foundations/damage_box.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector2.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class AIBossDaviZezoAtackPlayer;
class Animator;
class BoxCollider2D;
class Collider2D;
class EnemyStat;
class NavMeshAgent;
class PlayerStat;

// The boss of the second level. It sleeps until its activator wakes it or the level's
// opening drives it; awake, it wanders between attacks in a fixed cycle: bite, ring of
// projectiles, bite, spray of projectiles, roar (which calls the arena's hordes). Its
// health and death go through its EnemyStat; the body stays where it fell.
class BossDaviZezo : public Component {
  ZR_CLASS(BossDaviZezo)
 public:
  enum class BossState : int {
    IDLE = 0,
    BEGIN = 1,
    RANDOM_MOVE = 2,
    MOVE_TO_POINT = 3,
    KICK_PLAYER = 4,
    SHOOT_CIRCLE = 5,
    SHOOT_RANDOM = 6,
    CALL_ENEMY = 7,
    MOVE_TO_POINT_1 = 8,
    ATTACK_CONTAINER = 9,
    KICK_PLAYER_ALL_THE_TIME = 10,
  };
  enum class StateMove : int { IDLE = 0, MOVE = 1 };

  static constexpr float kArrivalDistance = 0.2f;
  static constexpr float kRunAnimationSpeed = 0.1f;
  static constexpr float kFacingSpeed = 0.05f;
  static constexpr float kRingInterval = 1.5f;
  static constexpr float kSprayInterval = 0.05f;
  // How far short of a wall a volley starts when the shooting point is behind it: a
  // projectile's radius and more than its first step.
  // The wander sweep stays this much narrower than the agent's clearance from walls.
  static constexpr float kSweepSkin = 0.1f;
  static constexpr float kShotWallMargin = 0.6f;

  // The phase the cycle asks for after the wandering that ends at position `number`
  // (0 to 4), and the position after it.
  static BossState CyclePhase(int number);
  static int NextCycleNumber(int number);
  // The bite target: player one, or in a two-player game player two for draws of
  // 51 to 99 (a whole number from 0 to 99).
  static PlayerStat* ChooseTarget(int draw);
  // A walking frame of the boss: a heavy step ("MonsterStep", quietly, at a random
  // pitch) at its stride's cadence, unless the game is all but stopped.
  void Footstep();

  void OnCreate() override;
  // Two players kill about twice as fast: in their game the boss has its hordes' share more health.
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  // Wakes the boss into its full cycle.
  void ActivateBoss();
  // The level's opening: walk to a point, play the scripted attack, then hunt players.
  void MoveToPointAndSetState(Vector2 point);
  void AnimationAttackState();
  void AttackOnlyPlayerState();
  // The level's opening hands the boss over to its fight: it roars for the arena's
  // first wave and goes on with its whole cycle (bite, ring, bite, spray, roar).
  void BeginFight();
  // The roar's moment (the "Roar" clip calls it): the arena's hordes answer.
  void CallEnemy();

  BossState GetCurrState() const { return m_curr_state; }
  BossState GetNextState() const { return m_next_state; }
  StateMove GetStateMove() const { return m_state_move; }
  int NumberState() const { return m_number_state; }
  bool IsDead() const { return m_is_dead; }
  float RingOffset() const { return m_ring.Offset(); }
  float SweepRadius() const { return m_radius; }

  static void Describe(Fields<BossDaviZezo>& f);

 private:
  void OnDestroyEnemy();
  void OnFindPlayer();
  void IgnoreDamage(Object* attacker);
  void EngageTarget();
  void DisableAttack();
  void Play(const char* state) const;
  void TryRandomPoint();
  // Where this volley starts: the shooting point, or, when a wall stands between the
  // boss's feet and that point, the last open spot short of the wall.
  Vector2 ShotOrigin(const Object& point) const;
  void ShootOnce(bool ring);
  void StartPhase(BossState phase);

  Routine RandomMove();
  Routine KickPlayer();
  Routine ShootVolleys(float interval, bool ring);
  Routine CallEnemys();

  BossState m_curr_state = BossState::BEGIN;
  BossState m_next_state = BossState::RANDOM_MOVE;
  StateMove m_state_move = StateMove::IDLE;
  int m_number_state = 0;
  int m_eye_direction = 1;
  Ref<Animator> m_animator;
  Ref<EnemyStat> m_enemy_stat;
  Ref<NavMeshAgent> m_nav_mesh_agent;
  float m_colldown_update_move = 0.0f;
  float m_time_update_move = 0.3f;
  float m_radius_find_point_move = 8.0f;
  float m_radius = 1.5f;
  float m_speed_walk = 4.0f;
  Vector2 m_destionation{};
  Vector2 m_centre_point{};
  float m_radius_centre_point = 8.0f;
  Ref<Object> m_muzzle_shoot;
  Ref<Object> m_point_shoot;
  Ref<AIBossDaviZezoAtackPlayer> m_attack_player;
  DamageBox m_damage_box;
  Ref<Object> m_bullet;
  std::string m_sound_shoot;
  std::string m_sound_big_kick = "roar_2";
  bool m_is_dead = false;
  bool m_is_disable_animation_run = false;
  Ref<BoxCollider2D> m_box_collider2d;
  Ref<Collider2D> m_feet;
  Ref<Object> m_anim_explosion;
  std::string m_sound_expl = "expl";
  bool m_is_sound = true;

  RingVolley m_ring;
  // Two steps to each cycle of the 0.7 s "Move" clip.
  StepCadence m_steps{0.35f};
};

}  // namespace zr
