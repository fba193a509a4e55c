#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class WayPoint;

// Carries a saw (or anything else) along a waypoint track: it finds the nearest
// waypoint, travels from point to point at a steady speed and does at each point what
// the point says (go on, turn back, wait, pick a way at random, stop for good). At a
// point with a bridge it crosses into the other track half of the time. It only moves
// its object; the harm comes from the other components on it.
class SawMove : public Component {
  ZR_CLASS(SawMove)
 public:
  enum class StateMoveWaypoints : int { FIND_WAY_POINTS = 0, NEXT_WAYPOINT = 1, WAIT = 2 };
  enum class StateDirection : int { MOVE_FORWARD = 0, MOVE_BACK = 1 };
  enum class StateMove : int { IDLE = 0, MOTION = 1 };

  void OnEnable() override;
  void OnUpdate() override;

  StateMove GetStateMove() const { return m_state_move; }
  StateMoveWaypoints GetStateMoveWaypoints() const { return m_state_move_way_points; }
  StateDirection GetStateDirection() const { return m_state_directions; }
  WayPoint* CurrWaypoint() const { return m_curr_waypoint.Get(); }

  static void Describe(Fields<SawMove>& f);

 private:
  void FindWayPoints();
  void Move();
  // Picks the next waypoint from the current one in the current direction, turning
  // round at an open end; waits forever at a point with no neighbours.
  void ChooseNext();
  // Acts on the kind of the waypoint just reached.
  void WaypointStep();
  void GoOn();
  Routine WaitAndGoOn(float seconds);

  StateMoveWaypoints m_state_move_way_points = StateMoveWaypoints::FIND_WAY_POINTS;
  StateDirection m_state_directions = StateDirection::MOVE_FORWARD;
  StateMove m_state_move = StateMove::IDLE;
  float m_radius_find_way_points = 20.0f;
  Ref<WayPoint> m_curr_waypoint;
  Ref<WayPoint> m_next_waypoint;
  float m_distance_stop = 0.5f;
  float m_speed = 2.0f;
  // Kept for the content's sake: the spin comes from a rotating sprite.
  float m_speed_rotate = 500.0f;
};

}  // namespace zr
