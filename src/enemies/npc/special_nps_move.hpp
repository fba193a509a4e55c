#pragma once

#include "enemies/npc/abstract_nps_move.hpp"

namespace zr {

// A friendly character walked by a script: MoveToPoint sends it to a scene point
// (state MOVE_TO_POINT); within `m_distance_stop` of it, it stops and waits again.
class SpecialNPSMove : public AbstractNpsMove {
  ZR_CLASS(SpecialNPSMove)
 public:
  enum class State : int { WAIT = 0, MOVE_TO_POINT = 1 };

  void OnEnable() override;

  void MoveToPoint(Object* target_point);
  State GetStateMove() const { return m_state; }
  Object* TargetPoint() const { return m_target_point.Get(); }

  static void Describe(Fields<SpecialNPSMove>& f);

 protected:
  void MoveStep() override;

 private:
  State m_state = State::WAIT;
  Ref<Object> m_target_point;
};

}  // namespace zr
