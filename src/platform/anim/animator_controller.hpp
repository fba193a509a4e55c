#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/anim/animation_clip.hpp"
#include "platform/data/resource_loader.hpp"

namespace zr {

// The states an Animator can play, read from a JSON file under "Anim/" and shared by
// every animator that names it (a field written {"controller": "Anim/Drone"}).
//
//   {
//     "default": "Shoow",                       // state entered when the animator is
//                                               // enabled; without it nothing plays
//                                               // until Play
//     "states": {
//       "Shoow": {
//         "length": 0.5,                        // seconds
//         "loop": false,                        // a clip that does not loop holds its
//                                               // last frame
//         "tracks": [
//           {"path": "Body", "property": "position",
//            "keys": [{"time": 0, "value": [0, -1]}, {"time": 0.5, "value": [0, 0]}]},
//           {"path": "Body", "property": "sprite",
//            "keys": [{"time": 0, "value": "Sprites/Drone/Closed"},
//                     {"time": 0.25, "value": "Sprites/Drone/Open"}]},
//           {"path": "Glow", "property": "active",
//            "keys": [{"time": 0, "value": false}, {"time": 0.4, "value": true}]}
//         ],
//         "events": [{"time": 0.5, "method": "OnShown"}]
//       }
//     }
//   }
//
// A track's "path" is a child path below the animated object ("" for the object
// itself, inactive children included). Properties: "position" and "scale" (local,
// [x, y] or [x, y, z]; without z the object's own z stays), "rotation" (local angle
// about the view axis in degrees), "color" ("#rrggbb", "#rrggbbaa" or [r, g, b, a])
// and "alpha" (0..1) of the target's SpriteRenderer, "sprite" (a sprite path, the
// renderer's picture) and "active" (the target's on/off flag). Numeric tracks
// interpolate linearly; "interpolation": "step" holds each key until the next.
// An event calls the method of that name (declared with f.Method in the class's
// Describe) on every component of the animated object; "argument" gives a value to
// methods that take one.
class AnimatorController {
 public:
  const std::string& ResourcePath() const { return m_resource_path; }
  std::string DumpName() const { return m_resource_path; }
  const std::string& DefaultState() const { return m_default_state; }
  // None for a name that is not a state.
  const AnimationClip* FindState(std::string_view name) const;
  // The state's name as stored (for callers holding a view of a temporary).
  const std::string* StateName(std::string_view name) const;
  const std::map<std::string, AnimationClip, std::less<>>& States() const { return m_states; }

  // Shared for the whole run; none (and a logged reason) for a missing or broken file.
  static AnimatorController* Load(std::string_view path);

 private:
  bool Read(const nlohmann::json& j, LoadContext& ctx);

  std::string m_resource_path;
  std::string m_default_state;
  std::map<std::string, AnimationClip, std::less<>> m_states;
};

template <>
struct ResourceLoader<AnimatorController> {
  static constexpr const char* kReferenceKey = "controller";
  static AnimatorController* Load(std::string_view path) { return AnimatorController::Load(path); }
};

}  // namespace zr
