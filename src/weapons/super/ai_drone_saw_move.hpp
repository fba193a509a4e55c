#pragma once

#include "weapons/super/drone_mover.hpp"

namespace zr {

// The saw drone's mover: it flies at the enemy its drone chose, or home to the player,
// and always faces the way it flies.
class AIDroneSawMove : public DroneMover {
  ZR_CLASS(AIDroneSawMove)
 public:
  enum class State : int { WAIT = 0, MOVE_TO_TARGET = 1 };

  AIDroneSawMove();

  void OnEnable() override;
  void OnUpdate() override;

  void MoveToTarget() { m_state = State::MOVE_TO_TARGET; }
  State GetState() const { return m_state; }
  Object* Target() const { return m_target.Get(); }
  void SetTarget(Object* target) { m_target.Reset(target); }

  static void Describe(Fields<AIDroneSawMove>& f);

 private:
  State m_state = State::WAIT;
  Ref<Object> m_target;
};

}  // namespace zr
