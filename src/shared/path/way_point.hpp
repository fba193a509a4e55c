#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// One node of a track that moving hazards follow: its neighbours, an optional bridge
// into another track, and what a follower does on arriving here. Waypoint objects lie
// on the layer "WayPoint" with a trigger collider, so followers can find them.
class WayPoint : public Component {
  ZR_CLASS(WayPoint)
 public:
  enum class StateWayPoint : int {
    MOVE_NEXT = 0,           // go on in the current direction
    MOVE_BACK = 1,           // reverse the direction
    WAIT_AND_MOVE_NEXT = 2,  // wait m_wait_second_1 seconds, then go on
    RANDOM_MOVE_NEXT = 3,    // forward or back with even chance
    END_ROAD = 4,            // stop for good
  };

  WayPoint* Prev() const { return m_prev.Get(); }
  WayPoint* Next() const { return m_next.Get(); }
  WayPoint* Bridge() const { return m_bridge.Get(); }
  void SetPrev(WayPoint* prev) { m_prev.Reset(prev); }
  void SetNext(WayPoint* next) { m_next.Reset(next); }
  void SetBridge(WayPoint* bridge) { m_bridge.Reset(bridge); }
  StateWayPoint GetStateWayPoint() const { return m_state_way_point; }
  void SetStateWayPoint(StateWayPoint state) { m_state_way_point = state; }
  float WaitSecond1() const { return m_wait_second_1; }
  void SetWaitSecond1(float seconds) { m_wait_second_1 = seconds; }

  static void Describe(Fields<WayPoint>& f);

 private:
  Ref<WayPoint> m_prev;
  Ref<WayPoint> m_next;
  Ref<WayPoint> m_bridge;
  StateWayPoint m_state_way_point = StateWayPoint::MOVE_NEXT;
  float m_wait_second_1 = 1.0f;
  // Kept for the content's sake: no follower waits twice.
  float m_wait_second_2 = 1.0f;
};

}  // namespace zr
