#pragma once

#include <string>
#include <vector>

#include "enemies/ai/abstract_ai_attack_player.hpp"
#include "enemies/attack_run_switch.hpp"
#include "platform/core/vector3.hpp"

namespace zr {

// Melee: chases the target and, within its stopping distance, plays "Attack"; the
// clip's hit frame lands the strike if the target is still within reach, and its
// end sends the zombie chasing again.
class AIAttackPlayer : public AbstractAIAttackPlayer, public AttackRunSwitch {
  ZR_CLASS(AIAttackPlayer)
 public:
  void OnCreate() override;
  void OnUpdate() override;

  // Animation events of "Attack": the hit frame and the end.
  void OnAttackPlayer();
  void OnAttackEnd();
  void ToRun() override;

  float DistanceAttack() const { return m_distance_attack; }

  static void Describe(Fields<AIAttackPlayer>& f);

 protected:
  // The strike clip, whose events land the hit and end it.
  virtual const char* StrikeState() const { return "Attack"; }
  // How far the target is from where the strike lands.
  virtual float DistanceToStrike() const { return DistanceToTarget(); }

  float m_distance_attack = 2.0f;

 private:
  // Shown only by editors: the reach drawn around the zombie.
  Vector3 m_size_kick_attak{1.5f, 4.0f, 0.0f};
  bool m_is_sound = true;
  // Strike sounds, one chosen by the sound manager per landed strike.
  std::vector<std::string> m_list_sound_kick;
};

}  // namespace zr
