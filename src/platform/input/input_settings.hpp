#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/input/key.hpp"

namespace zr {
class LoadContext;
}

namespace zr {

// The "axes" section of the project settings: named axes on keys and controller
// sticks, named buttons on keys and mouse buttons, and the controller buttons that
// stand for a player's keys.
//
//   {"axes": [{"name": "Horizontal", "negative": ["A", "Left"], "positive": ["D", "Right"],
//              "two_players": {"negative": ["A"], "positive": ["D"]},
//              "gamepad": {"player": 1, "axis": "leftx", "invert": false},
//              "sensitivity": 3, "gravity": 3, "dead": 0.2}],
//    "buttons": [{"name": "Fire1", "keys": ["LeftControl"], "mouse": [0]}],
//    "gamepad_keys": [{"player": 1, "button": "righttrigger", "key": "LeftControl"}]}
//
// "two_players" replaces the key lists while two players share the keyboard, so the
// arrows leave player one's axes for player two's.
struct InputSettings {
  struct KeySet {
    std::vector<Key> negative;
    std::vector<Key> positive;
  };
  struct Axis {
    std::string name;
    KeySet keys;
    std::optional<KeySet> two_player_keys;
    // Controller stick of a player (1 or 2), by SDL's axis name; none without one.
    int gamepad_player = 0;
    std::string gamepad_axis;
    bool gamepad_invert = false;
    // Units per second the smoothed value moves toward a pressed key, and back to 0.
    float sensitivity = 3.0f;
    float gravity = 3.0f;
    // Stick values below this read 0.
    float dead = 0.2f;
  };
  struct Button {
    std::string name;
    std::vector<Key> keys;
    std::vector<int> mouse_buttons;
  };
  struct GamepadKey {
    int player = 1;
    std::string button;
    Key key = Key::Space;
  };

  std::vector<Axis> axes;
  std::vector<Button> buttons;
  std::vector<GamepadKey> gamepad_keys;

  // Reads the section strictly: a wrong type, an unknown field, an unknown key or a
  // number out of range is an error at its place in `ctx`; entries with unknown keys or
  // missing names are skipped.
  static InputSettings FromJson(const nlohmann::json& section, LoadContext& ctx);
  // The project's section "axes".
  static InputSettings FromProject();
};

}  // namespace zr
