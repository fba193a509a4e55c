/*
 * Builds the input settings from JSON and tolerates mistakes in it, so one bad entry does not
 * discard the rest. FromProject fetches the section and FromJson walks its axes, buttons and
 * controller keys, using the helpers to read key lists and single values. Player and mouse button
 * numbers are stored as read; the input module checks them when it uses them.
 */
#include "platform/input/input_settings.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"
#include "platform/data/project_settings.hpp"

namespace zr {
namespace {

// Keeps the good keys in their order and logs the others. Anything but an array gives an empty
// list without a warning.
std::vector<Key> ReadKeys(const nlohmann::json& j, const std::string& where) {
  std::vector<Key> keys;
  if (!j.is_array()) return keys;
  for (const auto& k : j) {
    const auto key = k.is_string() ? KeyFromName(k.get<std::string>()) : std::nullopt;
    if (key) {
      keys.push_back(*key);
    } else {
      Log::Warning("Input settings: " + where + " names an unknown key " + k.dump());
    }
  }
  return keys;
}

// A missing side stays empty and so never counts as pressed.
InputSettings::KeySet ReadKeySet(const nlohmann::json& j, const std::string& where) {
  InputSettings::KeySet set;
  if (j.contains("negative")) set.negative = ReadKeys(j["negative"], where);
  if (j.contains("positive")) set.positive = ReadKeys(j["positive"], where);
  return set;
}

// A missing value falls back silently, while one of the wrong type is logged first.
template <class T>
T ValueOr(const nlohmann::json& j, const char* key, T fallback) {
  if (!j.contains(key)) return fallback;
  try {
    return j[key].get<T>();
  } catch (const nlohmann::json::exception&) {
    Log::Warning(std::string("Input settings: \"") + key + "\" has the wrong type");
    return fallback;
  }
}

}  // namespace

InputSettings InputSettings::FromJson(const nlohmann::json& section) {
  InputSettings s;
  if (!section.is_object()) return s;
  for (const auto& a : section.value("axes", nlohmann::json::array())) {
    const std::string name = ValueOr<std::string>(a, "name", "");
    // An entry that is not an object also ends here, as it contains no name.
    if (name.empty()) {
      Log::Warning("Input settings: an axis without a name is skipped");
      continue;
    }
    Axis axis;
    axis.name = name;
    axis.keys = ReadKeySet(a, "axis " + name);
    // An empty "two_players" object still sets the optional, so the axis then has no keys in that
    // mode instead of keeping its normal ones.
    if (a.contains("two_players")) axis.two_player_keys = ReadKeySet(a["two_players"], "axis " + name);
    if (a.contains("gamepad") && a["gamepad"].is_object()) {
      const auto& g = a["gamepad"];
      // Player 1 is the default only inside a "gamepad" object; without one the player stays 0 and
      // no stick is read.
      axis.gamepad_player = ValueOr<int>(g, "player", 1);
      axis.gamepad_axis = ValueOr<std::string>(g, "axis", "");
      axis.gamepad_invert = ValueOr<bool>(g, "invert", false);
    }
    axis.sensitivity = ValueOr<float>(a, "sensitivity", axis.sensitivity);
    axis.gravity = ValueOr<float>(a, "gravity", axis.gravity);
    axis.dead = ValueOr<float>(a, "dead", axis.dead);
    s.axes.push_back(std::move(axis));
  }
  for (const auto& b : section.value("buttons", nlohmann::json::array())) {
    const std::string name = ValueOr<std::string>(b, "name", "");
    if (name.empty()) {
      Log::Warning("Input settings: a button without a name is skipped");
      continue;
    }
    Button button;
    button.name = name;
    if (b.contains("keys")) button.keys = ReadKeys(b["keys"], "button " + name);
    // The list is converted as a whole, so [0, "x"] yields no mouse buttons at all, not just
    // button 0.
    button.mouse_buttons = ValueOr<std::vector<int>>(b, "mouse", {});
    s.buttons.push_back(std::move(button));
  }
  for (const auto& g : section.value("gamepad_keys", nlohmann::json::array())) {
    const auto key = KeyFromName(ValueOr<std::string>(g, "key", ""));
    const std::string button = ValueOr<std::string>(g, "button", "");
    if (!key || button.empty()) {
      Log::Warning("Input settings: controller key " + g.dump() + " needs a \"button\" and a known \"key\"");
      continue;
    }
    // Repeated buttons are kept, which lets one controller button press several keys.
    s.gamepad_keys.push_back({ValueOr<int>(g, "player", 1), button, *key});
  }
  return s;
}

InputSettings InputSettings::FromProject() { return FromJson(ProjectSettings::Section("axes")); }

}  // namespace zr
