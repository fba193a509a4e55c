#include "enemies/npc/ai_nps_move_to_player.hpp"

#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "player/player_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(AINPSMoveToPlayer);

void AINPSMoveToPlayer::Describe(Fields<AINPSMoveToPlayer>& f) {
  f.Base<AbstractNpsMove>();
  f("m_state", &AINPSMoveToPlayer::m_state);
  f("m_target_player", &AINPSMoveToPlayer::m_target_player);
  f.Method("MoveToPlayer", &AINPSMoveToPlayer::MoveToPlayer);
}

void AINPSMoveToPlayer::OnEnable() {
  AbstractNpsMove::OnEnable();
  StartRoutine(ChooseTarget());
}

Routine AINPSMoveToPlayer::ChooseTarget() {
  while (true) {
    co_await Wait(kTargetInterval);
    const PlayerStat* target = m_target_player.Get();
    if (target && target->IsDead()) m_target_player.Reset(nullptr);
    if (!m_target_player) m_target_player.Reset(PickPlayer());
  }
}

PlayerStat* AINPSMoveToPlayer::PickPlayer() {
  PlayerStat* one = PlayerStat::GetPlayerStat_ONE();
  if (!Constants::IS_TWO_PLAYER) return one && !one->IsDead() ? one : nullptr;
  PlayerStat* two = PlayerStat::GetPlayerStat_TWO();
  const bool one_alive = one && !one->IsDead();
  const bool two_alive = two && !two->IsDead();
  if (!one_alive) return two_alive ? two : nullptr;
  if (!two_alive) return one;
  return Random::Range(0, 100) > 50 ? one : two;
}

void AINPSMoveToPlayer::MoveStep() {
  const PlayerStat* target = m_target_player.Get();
  // A player who died is not followed to the ground: the ally holds its place until
  // the next pick finds somebody alive.
  if (target && target->IsDead()) {
    m_target_player.Reset(nullptr);
    StopAgent();
    return;
  }
  if (m_state != State::MOVE_TO_PLAYER || !target) return;
  // A player out of reach is still walked toward, as near as the ground allows.
  const NavMeshAgent* agent = m_nav_mesh_agent.Get();
  if (!agent || agent->PathPending()) return;
  ApproachOrStop(target->GetTransform().Position().XY());
}

}  // namespace zr
