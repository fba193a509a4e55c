#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/data/load_context.hpp"

namespace zr {

class Object;
class Sprite;

// One animated property of one object below the animator ("" is the animator's own
// object). Numeric properties interpolate linearly between keys unless the track
// says "interpolation": "step"; pictures and on/off flags always step. Before the
// first key the first value holds, after the last key the last.
class AnimationTrack {
 public:
  enum class Property { Position, Rotation, Scale, Color, Alpha, Sprite, Active };

  struct Key {
    float time = 0.0f;
    float values[4] = {0, 0, 0, 0};
    Sprite* sprite = nullptr;
    bool active = false;
  };

  // {"path": "Body", "property": "position", "keys": [{"time": 0, "value": [0, 1]}, ...]}
  // Errors go to the context; false when the track is unusable.
  bool Read(const nlohmann::json& j, LoadContext& ctx);

  const std::string& Path() const { return m_path; }
  Property GetProperty() const { return m_property; }
  bool NeedsSpriteRenderer() const;
  // Writes the value at `time` into the target (an object, and its sprite renderer
  // for picture and colour tracks). Unchanged values are not written again, so a
  // resting clip does not look like a moving transform to physics.
  void Apply(float time, Object& target) const;

 private:
  bool ReadKey(const nlohmann::json& j, Key& key, LoadContext& ctx);
  // The key pair around `time` and the blend between them.
  void Sample(float time, const Key*& a, const Key*& b, float& t) const;

  std::string m_path;
  Property m_property = Property::Position;
  bool m_step = false;
  // Components given per key: 2 or 3 for position and scale (a missing z keeps the
  // object's own), 1 for rotation and alpha, 4 for colour.
  int m_components = 1;
  std::vector<Key> m_keys;
};

}  // namespace zr
