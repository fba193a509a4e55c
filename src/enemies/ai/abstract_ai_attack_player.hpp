#pragma once

#include "foundations/damage_box.hpp"
#include "platform/core/component.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class AIZombie;
class Animator;
class NavMeshAgent;
class PlayerStat;

// The attack half of a walking enemy: AIZombie switches it on with a target player,
// it chases that player with the enemy's agent and attacks in its own way, and hands
// control back through OnFindPlayer when the target is dead, gone or out of reach.
// The chase and the target check are shared by every kind.
class AbstractAIAttackPlayer : public Component {
  ZR_CLASS(AbstractAIAttackPlayer)
 public:
  enum class StateAttack : int { MOVE_TO_PLAYER = 0, ATTACK = 1 };
  enum class TypeMove : int { RUN = 0, WALK = 1 };

  static constexpr float kTargetCheckInterval = 1.0f;

  // Raised when the player is lost and the owner should search again.
  MulticastEvent<> OnFindPlayer;

  void SetTargetPlayer(PlayerStat* target);
  PlayerStat* TargetPlayer() const { return m_target_player.Get(); }
  // Raises OnFindPlayer; true when anybody listened.
  bool ToFindPlayer();

  StateAttack GetStateAttack() const { return m_state_attack; }
  TypeMove GetTypeMove() const { return m_type_move; }
  DamageBox& GetDamageBox() { return m_damage_box; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Fields<AbstractAIAttackPlayer>& f);

 protected:
  // The side the packet is meant for: players, or everybody for blasts.
  virtual Constants::ObjectDamage DamageSide() const { return Constants::ObjectDamage::PLAYER; }

  void Play(const char* state) const;
  void LetAgentMove() const;
  // The gait animation of one chase frame.
  virtual void PlayChase();
  // The target is missing, dead or out of reach: ask the owner for another and let
  // the agent move on.
  virtual void OnTargetLost();
  // One frame of the chase: gait animation, give up on an unreachable player, follow
  // the target, and stop to attack once within `m_distance_stop`.
  void ChaseStep();
  float DistanceToTarget() const;
  virtual bool IsZombieDead() const;

  float m_speed_run = 3.5f;
  float m_speed_walk = 1.5f;
  StateAttack m_state_attack = StateAttack::MOVE_TO_PLAYER;
  TypeMove m_type_move = TypeMove::RUN;
  float m_distance_stop = 1.0f;
  float m_damage = 10.0f;
  float m_pierce_armor = 5.0f;
  DamageBox m_damage_box;
  Ref<PlayerStat> m_target_player;
  Ref<AIZombie> m_ai_zombie;
  Ref<Animator> m_animator;
  Ref<NavMeshAgent> m_nav_mesh_agent;

 private:
  // The agent's path status speaks of this chase only once the chase has set its
  // own destination; before that it may still be a wander point's.
  bool m_chase_destination_set = false;

  Routine CheckTarget();
};

}  // namespace zr
