/*
 * Reads a JSON list of input events into typed records and plays them back against the run's real
 * time. Parse validates the whole list and sorts it by time, SetEvents installs it, and OnInput
 * hands over the events that have come due. A single index marks how far playback has got, which
 * works only because the list is in time order. Validation is strict, so an unknown key or a wrong
 * type refuses the whole timeline with the event's index and the reason.
 */
#include "platform/app/input_timeline.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/time.hpp"
#include "platform/data/json_file.hpp"
#include "platform/input/key.hpp"

namespace zr {
namespace {

const std::set<std::string> kTouchPhases = {"began", "moved", "stationary", "ended", "canceled"};
// SDL's names of a game controller's buttons and axes.
const std::set<std::string> kPadButtons = {"a",
                                           "b",
                                           "x",
                                           "y",
                                           "back",
                                           "guide",
                                           "start",
                                           "leftstick",
                                           "rightstick",
                                           "leftshoulder",
                                           "rightshoulder",
                                           "dpup",
                                           "dpdown",
                                           "dpleft",
                                           "dpright",
                                           "misc1",
                                           "paddle1",
                                           "paddle2",
                                           "paddle3",
                                           "paddle4",
                                           "touchpad"};
const std::set<std::string> kPadAxes = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
// Controller ids run from 0 to one less than this.
constexpr int kMaxPads = 16;

// Returns false so that a caller can report and leave in one statement. The index counts from 0 in
// the file's own order, since sorting comes after parsing.
bool Fail(std::string& error, std::size_t index, const std::string& why) {
  error = "event " + std::to_string(index) + ": " + why;
  return false;
}

// Screen positions beyond this many pixels from the origin are refused.
constexpr double kMaxScreenCoordinate = 1e6;

bool IsCoordinate(const nlohmann::json& v) {
  // The type is tested first because get on a value that is not a number throws. Whole pixels up
  // to a million are also exact in the float that later holds them.
  return v.is_number() && std::fabs(v.get<double>()) <= kMaxScreenCoordinate;
}

bool IsSmallInt(const nlohmann::json& v) {
  // The JSON library keeps non-negative integers as unsigned, and a huge one would wrap when read
  // as signed: 18446744073709551615 would turn into -1 and pass. So unsigned values are compared
  // unsigned. A number written as 3.0 is a float and is refused.
  if (v.is_number_unsigned()) return v.get<nlohmann::json::number_unsigned_t>() <= static_cast<unsigned>(INT_MAX);
  return v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
}

// Catches misspelled or stray keys, but does not ask that the listed ones are present. The value
// has to be an object, because key() throws on an iterator over anything else.
bool AllowedKeys(const nlohmann::json& j, std::initializer_list<const char*> keys) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; })) return false;
  }
  return true;
}

// The first kind of key found decides how the event is read, and AllowedKeys then refuses one that
// mixes kinds, such as "key" with "button". On failure e may be half filled, which is harmless
// because Parse drops the whole list.
bool ParseOne(const nlohmann::json& j, std::size_t i, ScriptedInputEvent& e, std::string& error) {
  if (!j.is_object()) return Fail(error, i, "expected an object");
  // Presence is tested before each lookup, here and below, because operator[] on a const object
  // requires the key to exist. The order of these conditions therefore matters.
  if (!j.contains("t") || !j["t"].is_number() || !(j["t"].get<double>() >= 0) ||
      j["t"].get<double>() > InputTimeline::kMaxTime) {
    return Fail(error, i, "needs \"t\": a time in seconds, 0 to " + std::to_string(InputTimeline::kMaxTime));
  }
  e.t = j["t"].get<double>();
  // Shared by key and button events, where "down" is required: a missing one is an error and not a
  // release.
  auto need_down = [&]() {
    if (!j.contains("down") || !j["down"].is_boolean()) return Fail(error, i, "needs \"down\": true or false");
    e.down = j["down"].get<bool>();
    return true;
  };
  if (j.contains("key")) {
    if (!j["key"].is_string() || !AllowedKeys(j, {"t", "key", "down"})) {
      return Fail(error, i, "a key event is {\"t\", \"key\": name, \"down\"}");
    }
    e.kind = ScriptedInputEvent::Kind::Key;
    e.name = j["key"].get<std::string>();
    if (!KeyFromName(e.name)) return Fail(error, i, "names a key that does not exist: \"" + e.name + "\"");
    return need_down();
  }
  if (j.contains("button")) {
    if (!j["button"].is_string() || !AllowedKeys(j, {"t", "button", "down"})) {
      return Fail(error, i, "a button event is {\"t\", \"button\": name, \"down\"}");
    }
    e.kind = ScriptedInputEvent::Kind::Button;
    e.name = j["button"].get<std::string>();
    // Unlike a key, the button's name is not looked up here, so any string is accepted at this
    // stage. The same holds for the widget path of a click.
    return need_down();
  }
  if (j.contains("click")) {
    if (!j["click"].is_string() || !AllowedKeys(j, {"t", "click"})) {
      return Fail(error, i, "a click event is {\"t\", \"click\": widget path}");
    }
    e.kind = ScriptedInputEvent::Kind::Click;
    e.name = j["click"].get<std::string>();
    return true;
  }
  if (j.contains("touch")) {
    const nlohmann::json& t = j["touch"];
    // The outer object is checked for stray keys as well as the inner one, so a "down" placed
    // beside "touch" is refused.
    if (!AllowedKeys(j, {"t", "touch"}) || !t.is_object() || !AllowedKeys(t, {"id", "phase", "x", "y"}) ||
        !t.contains("id") || !IsSmallInt(t["id"]) || !t.contains("phase") || !t["phase"].is_string() ||
        !kTouchPhases.count(t["phase"].get<std::string>()) || !t.contains("x") || !IsCoordinate(t["x"]) ||
        !t.contains("y") || !IsCoordinate(t["y"])) {
      return Fail(error, i,
                  "a touch event is {\"t\", \"touch\": {\"id\": int, \"phase\": "
                  "began|moved|stationary|ended|canceled, \"x\", \"y\": pixels}}");
    }
    e.kind = ScriptedInputEvent::Kind::Touch;
    e.touch_id = t["id"].get<int>();
    e.phase = t["phase"].get<std::string>();
    e.position = {t["x"].get<float>(), t["y"].get<float>()};
    return true;
  }
  if (j.contains("mouse")) {
    const nlohmann::json& m = j["mouse"];
    // The last test makes "button" and "down" come together or not at all. Without them the event
    // only gives a position.
    if (!AllowedKeys(j, {"t", "mouse"}) || !m.is_object() || !AllowedKeys(m, {"x", "y", "button", "down"}) ||
        !m.contains("x") || !IsCoordinate(m["x"]) || !m.contains("y") || !IsCoordinate(m["y"]) ||
        (m.contains("button") && !IsSmallInt(m["button"])) || (m.contains("down") && !m["down"].is_boolean()) ||
        (m.contains("button") != m.contains("down"))) {
      return Fail(error, i, "a mouse event is {\"t\", \"mouse\": {\"x\", \"y\"[, \"button\": int, \"down\": bool]}}");
    }
    e.kind = ScriptedInputEvent::Kind::Mouse;
    e.position = {m["x"].get<float>(), m["y"].get<float>()};
    // A plain move leaves mouse_button and down at their defaults.
    if (m.contains("button")) {
      e.mouse_button = m["button"].get<int>();
      e.down = m["down"].get<bool>();
    }
    return true;
  }
  if (j.contains("pad")) {
    const nlohmann::json& p = j["pad"];
    const char* form =
        "a controller event is {\"t\", \"pad\": {\"id\": 0 to 15, and \"button\": name, \"down\": bool, or "
        "\"axis\": name, \"value\": -1 to 1, or \"connected\": bool}}";
    if (!AllowedKeys(j, {"t", "pad"}) || !p.is_object() ||
        !AllowedKeys(p, {"id", "button", "down", "axis", "value", "connected"}) || !p.contains("id") ||
        !IsSmallInt(p["id"]) || p["id"].get<int>() < 0 || p["id"].get<int>() >= kMaxPads) {
      return Fail(error, i, form);
    }
    e.pad = p["id"].get<int>();
    // A size of 3 means the id and exactly this pair. An event that mixes two forms, such as a
    // button with an axis, matches none of the three and ends at the general message.
    if (p.contains("button") && p.contains("down") && p.size() == 3 && p["button"].is_string() &&
        p["down"].is_boolean()) {
      e.kind = ScriptedInputEvent::Kind::PadButton;
      e.name = p["button"].get<std::string>();
      e.down = p["down"].get<bool>();
      if (!kPadButtons.count(e.name))
        return Fail(error, i, "names a controller button that does not exist: \"" + e.name + "\"");
      return true;
    }
    // A value outside -1 to 1 is not clamped: 1.5 fails this test and gets the message with the
    // expected form.
    if (p.contains("axis") && p.contains("value") && p.size() == 3 && p["axis"].is_string() && p["value"].is_number() &&
        std::fabs(p["value"].get<double>()) <= 1.0) {
      e.kind = ScriptedInputEvent::Kind::PadAxis;
      e.name = p["axis"].get<std::string>();
      e.value = p["value"].get<float>();
      if (!kPadAxes.count(e.name))
        return Fail(error, i, "names a controller axis that does not exist: \"" + e.name + "\"");
      return true;
    }
    if (p.contains("connected") && p.size() == 2 && p["connected"].is_boolean()) {
      e.kind = ScriptedInputEvent::Kind::PadConnection;
      // The down flag carries the connection state here: true for plugged in, false for removed.
      e.down = p["connected"].get<bool>();
      return true;
    }
    return Fail(error, i, form);
  }
  return Fail(error, i, "needs one of \"key\", \"button\", \"click\", \"touch\", \"mouse\", \"pad\"");
}

}  // namespace

std::optional<std::vector<ScriptedInputEvent>> InputTimeline::Parse(const std::string& text, std::string& error) {
  const std::optional<nlohmann::json> parsed = TryParseJson(text, error);
  if (!parsed) return std::nullopt;
  const nlohmann::json& j = *parsed;
  if (!j.is_array()) {
    error = "expected a list of events";
    return std::nullopt;
  }
  // One slot per entry, so that ParseOne fills events in place. An empty list is valid and gives a
  // timeline with nothing to deliver.
  std::vector<ScriptedInputEvent> events(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!ParseOne(j[i], i, events[i], error)) return std::nullopt;
  }
  // Events with equal times keep the file's order, so a press and a release both written at 1.5
  // still arrive as press, then release.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptedInputEvent& a, const ScriptedInputEvent& b) { return a.t < b.t; });
  return events;
}

// Starts playback from the beginning. The events have to be sorted by time, as Parse returns them,
// because OnInput stops at the first one that is not due.
void InputTimeline::SetEvents(std::vector<ScriptedInputEvent> events) {
  m_events = std::move(events);
  m_next = 0;
}

void InputTimeline::OnInput() {
  // The frame's real time is already advanced: an event at t arrives in the first
  // frame that reaches t.
  const double now = Time::RealTime();
  // The small margin absorbs rounding in the summed frame times: an event at 0.5 is still due when
  // the clock reads 0.4999999999. The loop delivers everything that came due, so a long frame
  // skips no event.
  while (m_next < m_events.size() && m_events[m_next].t <= now + 1e-9) {
    ScriptedInput::Deliver(m_events[m_next]);
    ++m_next;
  }
}

}  // namespace zr
