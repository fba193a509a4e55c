/*
 * Turns the JSON of the input settings into axes, buttons and controller keys, and reports
 * mistakes to the load context as it goes. Each kind of object is described by a table of field
 * names and callbacks; ReadObject walks the JSON and calls the matching one, which fills a local
 * entry. An entry joins the settings only after its whole object has been read and its required
 * parts are there. The callbacks hold references to that local entry and the context, so a table
 * must not outlive them.
 */
#include "platform/input/input_settings.hpp"

#include <algorithm>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/data/fields.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/input/input_module.hpp"

namespace zr {
namespace {

using FieldReaders = std::vector<std::pair<const char*, std::function<void(const nlohmann::json&)>>>;

// Reads an object field by field, as a scene reads a component: a field it does not
// know is an error. False when `j` is no object.
bool ReadObject(const nlohmann::json& j, LoadContext& ctx, const FieldReaders& readers) {
  if (!j.is_object()) {
    ctx.Error("expected an object");
    return false;
  }
  // The loop follows the JSON, not the table, so a missing field calls nothing and its target
  // keeps its default. nlohmann::json sorts object keys by name, so a callback cannot count on the
  // order written in the file.
  for (auto it = j.begin(); it != j.end(); ++it) {
    JsonPathStep step(ctx, it.key());
    auto reader = std::find_if(readers.begin(), readers.end(), [&](const auto& r) { return it.key() == r.first; });
    if (reader == readers.end()) {
      ctx.Error("unknown field");
    } else {
      reader->second(it.value());
    }
  }
  // Unknown fields do not make this false: an axis with a misspelt "gravty" reports it, keeps the
  // default gravity and is still added.
  return true;
}

// Runs `read` on each entry of a list, with the entry's index on the path.
void ReadList(const nlohmann::json& j, LoadContext& ctx, const std::function<void(const nlohmann::json&)>& read) {
  if (!j.is_array()) return ctx.Error("expected a list");
  for (std::size_t i = 0; i < j.size(); ++i) {
    JsonPathStep step(ctx, i);
    read(j[i]);
  }
}

// `known` tells whether the result counts. Space is only a filler for a missing or unknown name,
// so callers must check `known` before they use the key.
Key ReadKeyName(const nlohmann::json& j, LoadContext& ctx, bool& known) {
  std::string name;
  ReadField(j, name, ctx);
  const auto key = j.is_string() ? KeyFromName(name) : std::nullopt;
  // Only a string gets this message; for a value of another type it would name an empty key.
  if (j.is_string() && !key) ctx.Error("unknown key \"" + name + "\"");
  known = key.has_value();
  return key.value_or(Key::Space);
}

std::vector<Key> ReadKeys(const nlohmann::json& j, LoadContext& ctx) {
  std::vector<Key> keys;
  // Unknown names drop out one by one: ["A", "Foo", "D"] gives A and D with one error at index 1.
  // Order and duplicates are kept.
  ReadList(j, ctx, [&](const nlohmann::json& entry) {
    bool known = false;
    const Key key = ReadKeyName(entry, ctx, known);
    if (known) keys.push_back(key);
  });
  return keys;
}

// The callbacks write straight into `set`, which must live until the object has been read.
FieldReaders KeySetReaders(InputSettings::KeySet& set, LoadContext& ctx) {
  return {{"negative", [&](const nlohmann::json& j) { set.negative = ReadKeys(j, ctx); }},
          {"positive", [&](const nlohmann::json& j) { set.positive = ReadKeys(j, ctx); }}};
}

// A player of a controller: 1 or 2.
void ReadPlayer(const nlohmann::json& j, int& player, LoadContext& ctx) {
  ReadFieldWithin(j, player, Within(1, 2), ctx);
}

// An entry without a name cannot be asked for: it is an error and skipped.
bool Named(const std::string& name, const char* what, LoadContext& ctx) {
  if (name.empty()) ctx.Error(std::string(what) + " without a \"name\" is skipped");
  return !name.empty();
}

}  // namespace

InputSettings InputSettings::FromJson(const nlohmann::json& section, LoadContext& ctx) {
  InputSettings s;
  auto read_axis = [&](const nlohmann::json& j) {
    Axis axis;
    FieldReaders readers = KeySetReaders(axis.keys, ctx);
    readers.insert(
        readers.end(),
        {{"name", [&](const nlohmann::json& v) { ReadField(v, axis.name, ctx); }},
         {"two_players",
          [&](const nlohmann::json& v) {
            // Read into a local first, so a value that is no object leaves the optional empty and
            // the axis on its normal keys. An empty object does set it, with no keys on either
            // side.
            KeySet keys;
            if (ReadObject(v, ctx, KeySetReaders(keys, ctx))) axis.two_player_keys = std::move(keys);
          }},
         {"gamepad",
          [&](const nlohmann::json& v) {
            // Naming a "gamepad" implies player 1 unless "player" says otherwise; without the
            // field the player stays 0, which means no controller.
            axis.gamepad_player = 1;
            ReadObject(v, ctx,
                       {{"player", [&](const nlohmann::json& p) { ReadPlayer(p, axis.gamepad_player, ctx); }},
                        {"axis", [&](const nlohmann::json& a) { ReadField(a, axis.gamepad_axis, ctx); }},
                        {"invert", [&](const nlohmann::json& i) { ReadField(i, axis.gamepad_invert, ctx); }}});
          }},
         {"sensitivity", [&](const nlohmann::json& v) { ReadFieldWithin(v, axis.sensitivity, AtLeast(0.0f), ctx); }},
         {"gravity", [&](const nlohmann::json& v) { ReadFieldWithin(v, axis.gravity, AtLeast(0.0f), ctx); }},
         {"dead", [&](const nlohmann::json& v) { ReadFieldWithin(v, axis.dead, Within(0.0f, 1.0f), ctx); }}});
    // The name can be checked only after ReadObject has filled it. A value that is no object stops
    // at the first test, so it is not reported a second time as nameless.
    if (ReadObject(j, ctx, readers) && Named(axis.name, "an axis", ctx)) s.axes.push_back(std::move(axis));
  };
  auto read_button = [&](const nlohmann::json& j) {
    Button button;
    const bool read = ReadObject(j, ctx,
                                 {{"name", [&](const nlohmann::json& v) { ReadField(v, button.name, ctx); }},
                                  {"keys", [&](const nlohmann::json& v) { button.keys = ReadKeys(v, ctx); }},
                                  {"mouse", [&](const nlohmann::json& v) {
                                     ReadList(v, ctx, [&](const nlohmann::json& m) {
                                       int index = -1;
                                       ReadField(m, index, ctx);
                                       // With three mouse buttons 0 to 2 pass, and 3 reports "no
                                       // mouse button 3 (0 to 2); skipped". Only integers get the
                                       // range message, and the rest of the list is still read.
                                       if (index >= 0 && index < InputModule::kMouseButtons) {
                                         button.mouse_buttons.push_back(index);
                                       } else if (m.is_number_integer()) {
                                         ctx.Error("no mouse button " + m.dump() + " (0 to " +
                                                   std::to_string(InputModule::kMouseButtons - 1) + "); skipped");
                                       }
                                     });
                                   }}});
    if (read && Named(button.name, "a button", ctx)) s.buttons.push_back(std::move(button));
  };
  auto read_gamepad_key = [&](const nlohmann::json& j) {
    GamepadKey entry;
    bool known_key = false;
    const bool read =
        ReadObject(j, ctx,
                   {{"player", [&](const nlohmann::json& v) { ReadPlayer(v, entry.player, ctx); }},
                    {"button", [&](const nlohmann::json& v) { ReadField(v, entry.button, ctx); }},
                    {"key", [&](const nlohmann::json& v) { entry.key = ReadKeyName(v, ctx, known_key); }}});
    if (!read) return;
    // `known_key` starts false, so a missing "key" is refused just like an unknown one and the
    // filler key never gets into the settings. "player" may be left out and is then 1.
    if (entry.button.empty() || !known_key) {
      ctx.Error("a controller key needs a \"button\" and a known \"key\"; skipped");
      return;
    }
    s.gamepad_keys.push_back(std::move(entry));
  };
  ReadObject(section, ctx,
             {{"axes", [&](const nlohmann::json& j) { ReadList(j, ctx, read_axis); }},
              {"buttons", [&](const nlohmann::json& j) { ReadList(j, ctx, read_button); }},
              {"gamepad_keys", [&](const nlohmann::json& j) { ReadList(j, ctx, read_gamepad_key); }}});
  return s;
}

InputSettings InputSettings::FromProject() { return ProjectSettings::Get<InputSettings>("axes"); }

}  // namespace zr
