#pragma once

#include "weapons/super/drone_mover.hpp"

namespace zr {

class SimpleDroneShooter;

// The shooting drone's mover: it follows the point the manager gave it (a child of the
// player's body, so it keeps up with the player) and faces the enemy its gunner holds.
class AIDroneMove : public DroneMover {
  ZR_CLASS(AIDroneMove)
 public:
  enum class State : int { WAIT = 0, MOVE_TO_PLAYER = 1 };

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  void MoveToPlayer() { m_state = State::MOVE_TO_PLAYER; }
  State GetState() const { return m_state; }
  Object* TargetPlayer() const { return m_target_player.Get(); }
  void SetTargetPlayer(Object* point) { m_target_player.Reset(point); }

  static void Describe(Fields<AIDroneMove>& f);

 private:
  State m_state = State::WAIT;
  Ref<Object> m_target_player;
  Ref<SimpleDroneShooter> m_simple_drone_shooter;
};

}  // namespace zr
