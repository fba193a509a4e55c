#pragma once

#include "platform/core/vector2.hpp"

namespace zr {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The finger is still on the screen.
inline bool IsOngoing(TouchPhase phase) { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }

// One finger on the screen as the game sees it in this frame. Positions are pixels
// with the origin at the bottom-left of the window and y up.
struct Touch {
  int finger_id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position{};
  // Movement since the previous frame, in pixels.
  Vector2 delta_position{};
};

}  // namespace zr
