/*
 * Moves an object along linked waypoints with two cooperating states: one says whether it is
 * travelling, the other whether a track must be found or a waypoint acted on. FindWayPoints starts
 * the first leg, Move ends a leg and has ChooseNext pick a neighbour, and on the next update
 * WaypointStep obeys the reached point and usually starts a new leg through GoOn. While a leg is
 * under way the waypoint state is WAIT, and the current and next waypoints are both its
 * destination.
 */
#include "weapons/hazards/saw_move.hpp"

#include <limits>

#include "foundations/get_layer_mask.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics2d.hpp"
#include "shared/path/way_point.hpp"

namespace zr {

ZR_REGISTER_CLASS(SawMove);

void SawMove::Describe(Fields<SawMove>& f) {
  f("m_state_move_way_points", &SawMove::m_state_move_way_points);
  f("m_state_directions", &SawMove::m_state_directions);
  f("m_state_move", &SawMove::m_state_move);
  f("m_radius_find_way_points", &SawMove::m_radius_find_way_points);
  f("m_curr_waypoint", &SawMove::m_curr_waypoint);
  f("m_next_waypoint", &SawMove::m_next_waypoint);
  f("m_distance_stop", &SawMove::m_distance_stop);
  f("m_speed", &SawMove::m_speed);
  f("m_speed_rotate", &SawMove::m_speed_rotate);
}

void SawMove::OnEnable() {
  // A routine's wait ended with the disable: look for the track again.
  if (m_state_move_way_points == StateMoveWaypoints::WAIT && m_curr_waypoint &&
      m_curr_waypoint->GetStateWayPoint() == WayPoint::StateWayPoint::WAIT_AND_MOVE_NEXT) {
    // The next update runs WaypointStep on the same point, so its wait starts over at full length.
    m_state_move_way_points = StateMoveWaypoints::NEXT_WAYPOINT;
  }
}

void SawMove::OnUpdate() {
  if (m_state_move_way_points == StateMoveWaypoints::NEXT_WAYPOINT) {
    WaypointStep();
  } else if (m_state_move_way_points == StateMoveWaypoints::FIND_WAY_POINTS) {
    FindWayPoints();
  }
  // Runs after the waypoint step, so a leg started by GoOn already moves in the same frame.
  if (m_state_move == StateMove::MOTION) Move();
}

void SawMove::FindWayPoints() {
  const Vector2 here = GetTransform().Position().XY();
  const int mask = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetWayPoint());
  WayPoint* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (Collider2D* collider : Physics2D::OverlapCircleAll(here, m_radius_find_way_points, mask)) {
    WayPoint* point = collider->GetObject()->GetComponent<WayPoint>();
    if (!point) continue;
    const float d = Vector2::Distance(here, point->GetTransform().Position().XY());
    if (d < best) {
      best = d;
      nearest = point;
    }
  }
  // Set before the result is known, so the search runs once: after a miss, later updates do not
  // repeat it.
  m_state_move_way_points = StateMoveWaypoints::WAIT;
  if (!nearest) return;  // no track in reach: the saw stands
  m_curr_waypoint.Reset(nearest);
  m_next_waypoint.Reset(nearest);
  m_state_move = StateMove::MOTION;
}

void SawMove::Move() {
  WayPoint* next = m_next_waypoint.Get();
  if (!next) {
    m_state_move = StateMove::IDLE;
    m_state_move_way_points = StateMoveWaypoints::FIND_WAY_POINTS;
    return;
  }
  Transform& t = GetTransform();
  const Vector3 here = t.Position();
  const Vector2 to = next->GetTransform().Position().XY() - here.XY();
  // The saw does not snap to the point; the next leg starts wherever it came within reach. At the
  // default speed a 0.02 s frame moves it 0.04 units, far less than the 0.5 stop distance, so it
  // cannot jump over the point.
  if (to.Magnitude() > m_distance_stop) {
    const Vector2 step = to.Normalized() * (m_speed * Time::DeltaTime());
    t.SetPosition({here.x + step.x, here.y + step.y, here.z});
    return;
  }
  m_state_move = StateMove::IDLE;
  // Crossing skips ChooseNext and WaypointStep, so the reached point's own kind is not obeyed:
  // even an END_ROAD point with a bridge can be left this way.
  if (WayPoint* bridge = m_curr_waypoint ? m_curr_waypoint->Bridge() : nullptr; bridge && Random::Chance()) {
    m_curr_waypoint.Reset(bridge);
    m_next_waypoint.Reset(bridge);
    m_state_move = StateMove::MOTION;
    return;
  }
  ChooseNext();
}

void SawMove::ChooseNext() {
  WayPoint* curr = m_curr_waypoint.Get();
  if (!curr) {
    m_state_move_way_points = StateMoveWaypoints::FIND_WAY_POINTS;
    return;
  }
  if (!curr->Prev() && !curr->Next()) {
    m_state_move_way_points = StateMoveWaypoints::WAIT;  // an isolated point: the saw rests on it
    return;
  }
  // At least one neighbour exists here, so one turn is enough to find a way. On a track A-B-C,
  // moving forward and standing at C, there is no next point, so the direction becomes MOVE_BACK
  // and B is chosen.
  if (m_state_directions == StateDirection::MOVE_BACK) {
    if (!curr->Prev()) m_state_directions = StateDirection::MOVE_FORWARD;
  } else if (!curr->Next()) {
    m_state_directions = StateDirection::MOVE_BACK;
  }
  m_next_waypoint.Reset(m_state_directions == StateDirection::MOVE_BACK ? curr->Prev() : curr->Next());
  m_state_move_way_points = StateMoveWaypoints::NEXT_WAYPOINT;
}

void SawMove::WaypointStep() {
  const WayPoint* curr = m_curr_waypoint.Get();
  if (!curr) {
    m_state_move_way_points = StateMoveWaypoints::FIND_WAY_POINTS;
    return;
  }
  using Kind = WayPoint::StateWayPoint;
  switch (curr->GetStateWayPoint()) {
    case Kind::MOVE_NEXT: GoOn(); break;
    case Kind::MOVE_BACK:
      // ChooseNext already picked a neighbour in the old direction, so it must pick again after
      // the flip: going forward through B on A-B-C, C is replaced by A. At the open end C the flip
      // gives forward, ChooseNext turns it back again, and the saw still leaves for B.
      m_state_directions =
          m_state_directions == StateDirection::MOVE_BACK ? StateDirection::MOVE_FORWARD : StateDirection::MOVE_BACK;
      ChooseNext();
      // ChooseNext may have asked for a rest or a new search instead, and GoOn would overwrite
      // that state.
      if (m_state_move_way_points == StateMoveWaypoints::NEXT_WAYPOINT) GoOn();
      break;
    case Kind::WAIT_AND_MOVE_NEXT:
      m_state_move_way_points = StateMoveWaypoints::WAIT;
      StartRoutine(WaitAndGoOn(curr->WaitSecond1()));
      break;
    case Kind::RANDOM_MOVE_NEXT:
      m_state_directions = Random::Chance() ? StateDirection::MOVE_FORWARD : StateDirection::MOVE_BACK;
      ChooseNext();
      if (m_state_move_way_points == StateMoveWaypoints::NEXT_WAYPOINT) GoOn();
      break;
    case Kind::END_ROAD:
      m_state_move_way_points = StateMoveWaypoints::WAIT;  // for good
      break;
  }
}

void SawMove::GoOn() {
  // The destination becomes current before the leg starts, so on arrival the current waypoint is
  // the one just reached. If it vanished, for example during a wait, the saw stands still and
  // searches for a track again.
  m_curr_waypoint = m_next_waypoint;
  m_state_move_way_points = StateMoveWaypoints::WAIT;
  m_state_move = m_curr_waypoint ? StateMove::MOTION : StateMove::IDLE;
  if (!m_curr_waypoint) m_state_move_way_points = StateMoveWaypoints::FIND_WAY_POINTS;
}

Routine SawMove::WaitAndGoOn(float seconds) {
  co_await Wait(seconds);
  GoOn();
}

}  // namespace zr
