#pragma once

#include <string>

#include "enemies/ai/abstract_ai_attack_player.hpp"
#include "enemies/attack_run_switch.hpp"

namespace zr {

class EnemyStat;
class TakeDamage;

// The exploding clown: chases the target and blows up once it is near, or when it is
// killed first. The blast hurts everybody in its radius, enemies ten times over, so
// the clown dies of it and takes nearby zombies (and clowns, who blow up in turn)
// with it.
class AIAttackClown : public AbstractAIAttackPlayer, public AttackRunSwitch {
  ZR_CLASS(AIAttackClown)
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  // The stat block reports death: a clown that has not blown up yet does now.
  void OnDestroyEnemy();
  void ToRun() override;

  bool IsBoom() const { return m_is_boom; }

  static void Describe(Fields<AIAttackClown>& f);

 protected:
  Constants::ObjectDamage DamageSide() const override { return Constants::ObjectDamage::ALL; }

 private:
  void Explode();

  Ref<TakeDamage> m_take_damage;
  Ref<EnemyStat> m_enemy_stat;
  // Kept for the content's sake; a clown never strikes, it only blows up.
  float m_distance_attack = 2.0f;
  Ref<Object> m_anim_explosion;
  float m_explosion_force = 1200.0f;
  float m_explosion_radius = 3.0f;
  // Played by the sound manager: the blast, and the scream when the chase begins.
  std::string m_sound_expl = "expl";
  std::string m_sound_clown_scream;
  bool m_is_boom = false;
  bool m_is_sound = true;
};

}  // namespace zr
