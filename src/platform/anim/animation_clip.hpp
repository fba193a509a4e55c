#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/animation_track.hpp"
#include "platform/data/load_context.hpp"

namespace zr {

// A method called by name on the animated object's components at a moment of a clip.
struct AnimationEvent {
  float time = 0.0f;
  std::string method;
  // Handed to methods that take one value; none for the usual methods without one.
  std::shared_ptr<const nlohmann::json> argument;
};

// One state's clip: its length, whether it loops, the animated properties and the
// events. Times on the state's own clock ("state time") run from 0 when the state is
// entered and keep growing; a looping clip repeats every `Length()` seconds of it, a
// clip that does not loop holds its last frame.
class AnimationClip {
 public:
  // {"length": 0.5, "loop": false, "tracks": [...], "events": [{"time", "method"}]}
  bool Read(const nlohmann::json& j, LoadContext& ctx);

  float Length() const { return m_length; }
  bool Loops() const { return m_loop; }
  const std::vector<AnimationTrack>& Tracks() const { return m_tracks; }
  const std::vector<AnimationEvent>& Events() const { return m_events; }

  // Where in the clip a state time falls.
  float ClipTime(double state_time) const;
  // The events met while the state time moves from `from` to `to`, in order: every
  // pass of a looping clip meets its events again. `from` itself counts only when
  // `include_from` (the state was just entered).
  void EventsBetween(double from, double to, bool include_from, std::vector<const AnimationEvent*>& out) const;

 private:
  float m_length = 0.0f;
  bool m_loop = false;
  std::vector<AnimationTrack> m_tracks;
  // In time order; an event at the same time as another keeps its authored order.
  std::vector<AnimationEvent> m_events;
};

}  // namespace zr
