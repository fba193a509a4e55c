#pragma once

#include "enemies/npc/abstract_nps_move.hpp"

namespace zr {

class PlayerStat;

// An ally soldier that follows a player once woken (ActivateBroNps or MoveToPlayer):
// every second it picks a living player to follow if it has none, and keeps within
// `m_distance_stop` of that player. Until woken it stands guard, still shooting.
class AINPSMoveToPlayer : public AbstractNpsMove {
  ZR_CLASS(AINPSMoveToPlayer)
 public:
  enum class State : int { WAIT = 0, MOVE_TO_PLAYER = 1 };

  static constexpr float kTargetInterval = 1.0f;

  void OnEnable() override;

  void MoveToPlayer() { m_state = State::MOVE_TO_PLAYER; }
  State GetState() const { return m_state; }
  PlayerStat* TargetPlayer() const { return m_target_player.Get(); }

  static void Describe(Fields<AINPSMoveToPlayer>& f);

 protected:
  void MoveStep() override;

 private:
  Routine ChooseTarget();
  static PlayerStat* PickPlayer();

  State m_state = State::WAIT;
  Ref<PlayerStat> m_target_player;
};

}  // namespace zr
