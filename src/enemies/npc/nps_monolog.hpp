#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.hpp"
#include "platform/core/vector3.hpp"

namespace zr {

class Object;

// How friendly characters and scripted scenes speak: a floating line over a speaker
// ("Monolog" on the bus, shown by the floating-text manager), with its text from the
// level's language table.
class NpsMonolog {
 public:
  // The level table's text for `key`, or `fallback` when the table or the key is missing.
  static std::string LevelText(std::string_view key, std::string_view fallback);
  // Broadcasts the line over `speaker` (nothing without one).
  static void Say(Object* speaker, Vector3 offset, Color color, std::string text, float time);
};

}  // namespace zr
