#pragma once

#include <string>

#include "platform/core/ref.hpp"

namespace zr {

class Animator;
class Component;

// The limited stay of an ally a super weapon releases (drone, saw drone, turret): it
// shows itself, counts its time down, and plays "Hide" once when the time is up. The
// end of "Hide" calls the ally's return to the pool as an animation event; an ally
// without that animation returns at once instead of staying for ever.
class AllyLifetime {
 public:
  static constexpr const char* kHideState = "Hide";

  // A fresh countdown of `seconds`, with the appear animation.
  void Begin(float seconds, Animator* animator, const std::string& appear_state);
  // Counts the frame time down; the first frame at or below 0 plays "Hide". True when
  // the ally has no "Hide" to play and must return to the pool itself at once.
  bool Tick(float delta_time, Animator* animator);

  // Returns the ally to the pool once: a late second call, after the pool has it
  // back, is ignored.
  static void ReturnToPool(Component& ally);

  float Left() const { return m_left; }
  bool IsHiding() const { return m_is_hide; }

 private:
  float m_left = 0.0f;
  bool m_is_hide = false;
};

}  // namespace zr
