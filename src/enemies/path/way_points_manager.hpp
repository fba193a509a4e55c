#pragma once

#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The parent of a track: links its waypoint children in order when it is created,
// closing the ring when looped. Tracks of fewer than three points are linked by hand
// in the scene and left as they are.
class WayPointsManager : public Component {
  ZR_CLASS(WayPointsManager)
 public:
  enum class State : int { NOTLOOPED = 0, LOOPED = 1 };
  static constexpr int kMinLinked = 3;

  void OnCreate() override;

  static void Describe(Fields<WayPointsManager>& f);

 private:
  State m_state = State::LOOPED;
};

}  // namespace zr
