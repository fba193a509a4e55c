#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/color.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"

namespace zr {

class Object;

// How friendly characters and scripted scenes speak: a floating line over a speaker,
// sent on the bus as "Monolog" for the floating-text manager, with its text taken
// from the level's language table.
class NpsMonolog {
 public:
  // One line: the speaker it follows, the offset above it, colour, text and seconds.
  struct Param {
    Ref<Object> m_transform;
    Vector3 m_pos;
    Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string m_text;
    float m_time = 3.0f;
    // How the line reads in the dump's bus events: speaker path, text, seconds.
    nlohmann::json DumpJson() const;
  };
  static constexpr EventName<Param> MONOLOG{"Monolog"};

  // The text of `key` in the open level's table ("Json/Language/<scene>/<language>"),
  // or `fallback` when the table or the key is missing.
  static std::string LevelText(std::string_view key, std::string_view fallback);
  // Broadcasts the line over `speaker`.
  static void Say(Object* speaker, Vector3 offset, Color color, std::string text, float time);
};

}  // namespace zr
