#pragma once

#include "enemies/ai/ai_attack_player.hpp"

namespace zr {

class EnemyStat;

// The boss's bite: the boss switches it on with a target, it chases with the boss's
// agent (heavy steps all the way) and bites from the mouth ("Attak_1"). A target it
// loses goes back to the boss, which picks its next move.
class AIBossDaviZezoAtackPlayer : public AIAttackPlayer {
  ZR_CLASS(AIBossDaviZezoAtackPlayer)
 public:
  AIBossDaviZezoAtackPlayer();

  void OnCreate() override;

  static void Describe(Fields<AIBossDaviZezoAtackPlayer>& f);

 protected:
  void PlayChase() override;
  void OnTargetLost() override;
  bool IsZombieDead() const override;
  const char* StrikeState() const override { return "Attak_1"; }
  float DistanceToStrike() const override;

 private:
  Ref<EnemyStat> m_enemy_stat;
  Ref<Object> m_mouth;
  bool m_is_step_sound = true;
};

}  // namespace zr
