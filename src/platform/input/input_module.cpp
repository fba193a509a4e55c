/*
 * Collects input from devices, controllers and scripts between frames and turns it into one steady
 * state per frame. The Queue methods only append events; OnInput applies them in order, lets at
 * most one press or release edge per key or button through in a frame, and keeps the rest for the
 * next. It then samples the named axes and buttons from the result, which the Get methods read.
 * Keys remember which sources hold them as bits, so a controller and the keyboard can share a key
 * without releasing it for each other.
 */
#include "platform/input/input_module.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/application.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/render/screen.hpp"

namespace zr {
namespace {

// Steps without overshooting: from 0.2 towards 1 with a step of 0.5 it gives 0.7, then exactly 1.
float MoveTowards(float current, float target, float max_delta) {
  if (std::fabs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}

// A name that matches none of the four, including an empty one, counts as the start of a touch.
TouchPhase PhaseFromName(const std::string& phase) {
  if (phase == "moved") return TouchPhase::Moved;
  if (phase == "stationary") return TouchPhase::Stationary;
  if (phase == "ended") return TouchPhase::Ended;
  if (phase == "canceled") return TouchPhase::Canceled;
  return TouchPhase::Began;
}

}  // namespace

InputModule::InputModule()
    : m_settings(InputSettings::FromProject()), m_two_players(Application::TwoPlayersRequested()) {
  // The receiver captures this, so the destructor has to take it back before the module goes away.
  ScriptedInput::SetReceiver([this](const ScriptedInputEvent& e) { Deliver(e); });
}

InputModule::~InputModule() {
  ScriptedInput::SetReceiver(nullptr);
  m_recorder.Flush();
}

// Axis and button states are keyed by the names of the old settings, so they are dropped. Until
// the next sampling the axes read 0, and a button still held then reports a new press.
void InputModule::SetSettings(InputSettings settings) {
  m_settings = std::move(settings);
  m_axes.clear();
  m_buttons.clear();
}

// The source is the bit of whoever presses the key; a release must carry the same bit as its
// press, or the key stays held.
void InputModule::QueueKey(Key key, bool down, std::uint8_t source) {
  Event e;
  e.kind = Event::Kind::Key;
  e.code = static_cast<int>(key);
  e.down = down;
  e.source = source;
  m_queue.push_back(std::move(e));
}

// Moving the mouse hands player 1 back from the controller at once, without waiting for the next
// frame.
void InputModule::QueueMouseMove(Vector2 window_pixels) {
  m_player_uses_pad[0] = false;
  Event e;
  e.kind = Event::Kind::MouseMove;
  e.position = window_pixels;
  m_queue.push_back(std::move(e));
}

void InputModule::QueueMouseButton(int button, bool down, std::uint8_t source) {
  // Apply uses the number as an array index without a check, so the range has to be kept here.
  if (button < 0 || button >= kMouseButtons) return;
  Event e;
  e.kind = Event::Kind::MouseButton;
  e.code = button;
  e.down = down;
  e.source = source;
  m_queue.push_back(std::move(e));
}

void InputModule::QueueTouch(int finger_id, TouchPhase phase, Vector2 window_pixels) {
  Event e;
  e.kind = Event::Kind::Touch;
  e.code = finger_id;
  e.phase = phase;
  e.position = window_pixels;
  m_queue.push_back(std::move(e));
}

void InputModule::QueueVirtualButton(const std::string& name, bool down) {
  Event e;
  e.kind = Event::Kind::Virtual;
  e.name = name;
  e.down = down;
  m_queue.push_back(std::move(e));
}

// Clicks do not go through the event queue: OnInput hands over all that are pending together.
void InputModule::QueueClick(const std::string& path) { m_pending_clicks.push_back(path); }

void InputModule::SetGamepadAxis(int player, const std::string& axis, float value) {
  if (player < 1 || player > 2) return;
  // Only the latest value before the next frame counts; earlier ones are overwritten.
  m_pending_gamepad_axes[static_cast<std::size_t>(player - 1)][axis] = value;
  // A stick moved past a touch: the player plays with a controller now.
  if (std::fabs(value) > 0.3f) m_player_uses_pad[static_cast<std::size_t>(player - 1)] = true;
}

// A controller button acts by pressing the game keys mapped to it, which may be several, under the
// bit of its player.
void InputModule::SetGamepadButton(int player, const std::string& button, bool down) {
  if (player < 1 || player > 2) return;
  const std::uint8_t source = player == 1 ? kGamepadOne : kGamepadTwo;
  for (const auto& g : m_settings.gamepad_keys) {
    if (g.player == player && g.button == button) QueueKey(g.key, down, source);
  }
}

void InputModule::ClearGamepad(int player) {
  if (player < 1 || player > 2) return;
  // Values still pending are zeroed here, and the next loop queues a zero for each axis already in
  // effect. Without both, a tilted stick would keep its last value.
  for (auto& [axis, value] : m_pending_gamepad_axes[static_cast<std::size_t>(player - 1)]) value = 0.0f;
  for (auto& [axis, value] : m_gamepad_axes[static_cast<std::size_t>(player - 1)]) {
    m_pending_gamepad_axes[static_cast<std::size_t>(player - 1)][axis] = 0.0f;
  }
  // Releases all mapped keys without asking which are held; releasing a key this player does not
  // hold changes nothing.
  for (const auto& g : m_settings.gamepad_keys) {
    if (g.player == player) QueueKey(g.key, false, player == 1 ? kGamepadOne : kGamepadTwo);
  }
}

// Returns the smallest unused id: with 0 and 2 connected, it is 1.
int InputModule::FreePadId() const {
  int id = 0;
  while (m_pads.count(id)) ++id;
  return id;
}

// Does nothing for an id already connected, so the queue methods can call it before every event.
void InputModule::ConnectPad(int id, const std::string& name) {
  if (id < 0 || m_pads.count(id)) return;
  // The new pad takes a slot no connected pad holds. Slots of the others never shift, so a player
  // keeps the same controller when another comes or goes.
  std::set<int> slots;
  for (const auto& [other, pad] : m_pads) slots.insert(pad.slot);
  Pad pad;
  pad.order = m_next_pad_order++;
  while (slots.count(pad.slot + 1)) ++pad.slot;
  ++pad.slot;
  // Stored before logging, because PadPlayer looks the pad up in this map.
  m_pads[id] = pad;
  Log::Info("Controller " + std::to_string(id) + (name.empty() ? "" : " (" + name + ")") +
            " connected; drives player " + std::to_string(PadPlayer(id)));
}

void InputModule::DisconnectPad(int id) {
  auto it = m_pads.find(id);
  if (it == m_pads.end()) return;
  // Asked before the erase, since PadPlayer answers 0 for an unknown pad. What the pad still holds
  // must also be let go first, or its keys would stay down with nothing left to release them.
  const int player = PadPlayer(id);
  if (player) {
    for (const auto& [button, held] : it->second.held) {
      if (held) SetGamepadButton(player, button, false);
    }
    for (const auto& [axis, value] : it->second.axes) SetGamepadAxis(player, axis, 0.0f);
    m_pad_lost_pending = true;
  }
  m_pads.erase(it);
  Log::Info("Controller " + std::to_string(id) + " disconnected" +
            (player ? "; player " + std::to_string(player) + " lost it" : ""));
}

// Returns 0 for a pad that drives nobody. With one player every connected pad drives player 1;
// with two, slots 1 and 2 drive their players and a third pad is idle.
int InputModule::PadPlayer(int id) const {
  auto it = m_pads.find(id);
  if (it == m_pads.end()) return 0;
  if (!m_two_players) return 1;
  return it->second.slot <= 2 ? it->second.slot : 0;
}

void InputModule::QueuePadButton(int id, const std::string& button, bool down) {
  if (id < 0) return;
  ConnectPad(id);
  Pad& pad = m_pads[id];
  // Drops repeats of the same state. The triggers rely on this, as they report their state with
  // every movement. A button not seen before counts as released.
  if (pad.held[button] == down) return;
  pad.held[button] = down;
  // The press is queued twice on purpose: this event records the button by its own name, and
  // SetGamepadButton below presses the game keys mapped to it.
  Event e;
  e.kind = Event::Kind::PadButton;
  e.code = id;
  e.name = button;
  e.down = down;
  m_queue.push_back(std::move(e));
  if (const int player = PadPlayer(id)) {
    m_player_uses_pad[static_cast<std::size_t>(player - 1)] = true;
    SetGamepadButton(player, button, down);
  }
}

void InputModule::QueuePadAxis(int id, const std::string& axis, float value) {
  if (id < 0) return;
  ConnectPad(id);
  value = std::clamp(value, -1.0f, 1.0f);
  Pad& pad = m_pads[id];
  pad.axes[axis] = value;
  if (const int player = PadPlayer(id)) SetGamepadAxis(player, axis, value);
  // Triggers also act as buttons: a value of 0.6 presses, and 0.5 or less releases.
  if (axis == "lefttrigger" || axis == "righttrigger") QueuePadButton(id, axis, value > 0.5f);
}

float InputModule::PadAxisAny(const std::string& axis) const {
  float best = 0.0f;
  for (const auto& [id, pad] : m_pads) {
    auto it = pad.axes.find(axis);
    if (it != pad.axes.end() && std::fabs(it->second) > std::fabs(best)) best = it->second;
  }
  return best;
}

Vector2 InputModule::PadAim(int player) const {
  if (player < 1 || player > 2) return {};
  const auto& sticks = m_gamepad_axes[static_cast<std::size_t>(player - 1)];
  auto read = [&](const char* axis) {
    auto it = sticks.find(axis);
    return it == sticks.end() ? 0.0f : it->second;
  };
  // The controller's y points down.
  const Vector2 aim{read("rightx"), -read("righty")};
  // The dead zone is measured on the length of the stick's vector, not per axis, so a diagonal aim
  // is not bent towards an axis. Past it the aim is returned unscaled.
  return aim.Magnitude() >= kStickDeadZone ? aim : Vector2{};
}

bool InputModule::PlayerUsesPad(int player) const {
  return player >= 1 && player <= 2 && m_player_uses_pad[static_cast<std::size_t>(player - 1)];
}

// With one player, every connected pad shakes, since they all drive player 1. Without a rumble
// handler nothing happens.
void InputModule::Rumble(int player, float strength, float seconds) const {
  if (!m_rumble) return;
  for (const auto& [id, pad] : m_pads) {
    if (PadPlayer(id) == player) m_rumble(id, std::clamp(strength, 0.0f, 1.0f), seconds);
  }
}

// Queues a release for each source that holds something, so the game sees ordinary "went up" edges
// in the next frame instead of a state that vanishes.
void InputModule::ReleaseAll() {
  for (int k = 0; k < kKeyCount; ++k) {
    for (std::uint8_t bit : {kDevice, kScript, kGamepadOne, kGamepadTwo}) {
      if (m_keys[static_cast<std::size_t>(k)] & bit) QueueKey(static_cast<Key>(k), false, bit);
    }
  }
  for (int b = 0; b < kMouseButtons; ++b) {
    for (std::uint8_t bit : {kDevice, kScript}) {
      if (m_mouse[static_cast<std::size_t>(b)] & bit) QueueMouseButton(b, false, bit);
    }
  }
  for (const auto& [name, state] : m_virtual) {
    if (state.held) QueueVirtualButton(name, false);
  }
  // Touches are stored with y up but queued in window pixels with y down. With a height of 600, a
  // stored y of 100 is queued as 500, and ToGame turns it back into 100.
  const float h = static_cast<float>(Screen::Height());
  for (const Touch& t : m_touches) {
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
      QueueTouch(t.finger_id, TouchPhase::Canceled, {t.position.x, h - t.position.y});
    }
  }
}

void InputModule::Record(const ScriptedInputEvent& event) { m_recorder.Add(event, Time::RealTime()); }

// Scripted events are recorded first and then take the same queues as device events, so they obey
// the same rules of order and edges.
void InputModule::Deliver(const ScriptedInputEvent& e) {
  Record(e);
  switch (e.kind) {
    case ScriptedInputEvent::Kind::Key:
      if (const auto key = KeyFromName(e.name)) {
        QueueKey(*key, e.down, kScript);
      } else {
        Log::Warning("Scripted input names an unknown key \"" + e.name + "\"");
      }
      break;
    case ScriptedInputEvent::Kind::Button: QueueVirtualButton(e.name, e.down); break;
    case ScriptedInputEvent::Kind::Click: QueueClick(e.name); break;
    case ScriptedInputEvent::Kind::Touch: QueueTouch(e.touch_id, PhaseFromName(e.phase), e.position); break;
    case ScriptedInputEvent::Kind::Mouse:
      // The move is queued before the button so that the press happens at the new position. A
      // negative button means a move alone.
      QueueMouseMove(e.position);
      if (e.mouse_button >= 0) QueueMouseButton(e.mouse_button, e.down, kScript);
      break;
    case ScriptedInputEvent::Kind::PadButton: QueuePadButton(e.pad, e.name, e.down); break;
    case ScriptedInputEvent::Kind::PadAxis: QueuePadAxis(e.pad, e.name, e.value); break;
    case ScriptedInputEvent::Kind::PadConnection:
      if (e.down) {
        ConnectPad(e.pad);
      } else {
        DisconnectPad(e.pad);
      }
      break;
  }
}

// Flips y from the top-left origin of the window to the bottom-left origin the game uses.
Vector2 InputModule::ToGame(Vector2 p) const { return {p.x, static_cast<float>(Screen::Height()) - p.y}; }

// Returns false when the event must wait; nothing but the lookup entry in edged has changed then,
// so the same event can be tried again next frame.
bool InputModule::ApplyPress(const Event& e, const std::string& channel, std::uint8_t& held, bool& went_down,
                             bool& went_up, std::map<std::string, bool>& edged) {
  // Each source (keyboard, controller, script) holds its own bit: the key is up once all let go.
  const std::uint8_t next = e.down ? (held | e.source) : (held & ~e.source);
  // An edge is a change between "no source holds it" and "some source does". If the keyboard holds
  // a key and a controller presses it too, there is no edge, nor when the first of them lets go.
  const bool edge = (held == 0) != (next == 0);
  // A second edge of the same channel waits for the next frame, so a tap is seen.
  if (edge && edged[channel]) return false;
  held = next;
  if (edge) {
    edged[channel] = true;
    (e.down ? went_down : went_up) = true;
  }
  return true;
}

// Returns false for an event that has to wait for the next frame. The edged map notes which
// channels already had their edge in this one.
bool InputModule::Apply(const Event& e, std::map<std::string, bool>& edged) {
  switch (e.kind) {
    case Event::Kind::Key: {
      const auto i = static_cast<std::size_t>(e.code);
      return ApplyPress(e, "k" + std::to_string(e.code), m_keys[i], m_key_down[i], m_key_up[i], edged);
    }
    case Event::Kind::MouseMove: m_mouse_position = ToGame(e.position); return true;
    case Event::Kind::MouseButton: {
      const auto i = static_cast<std::size_t>(e.code);
      return ApplyPress(e, "m" + std::to_string(e.code), m_mouse[i], m_mouse_down[i], m_mouse_up[i], edged);
    }
    case Event::Kind::Touch: {
      const std::string channel = "t" + std::to_string(e.code);
      const Vector2 pos = ToGame(e.position);
      // Fingers that ended stay listed for the rest of the frame, so they are skipped here; a new
      // touch may reuse the same id.
      auto it = std::find_if(m_touches.begin(), m_touches.end(), [&](const Touch& t) {
        return t.finger_id == e.code && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
      });
      const bool begins = e.phase == TouchPhase::Began && it == m_touches.end();
      const bool ends = (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) && it != m_touches.end();
      // A tap that begins and ends between two frames shows Began in one frame and Ended in the
      // next.
      if ((begins || ends) && edged[channel]) return false;
      if (begins) {
        m_touches.push_back({e.code, TouchPhase::Began, pos, {}});
        edged[channel] = true;
        return true;
      }
      if (it == m_touches.end()) return true;  // a finger we never saw begin
      // Several moves in one frame add up: 3 pixels and then 2 give a delta of 5.
      it->delta_position += pos - it->position;
      it->position = pos;
      if (ends) {
        it->phase = e.phase;
        edged[channel] = true;
      } else if (it->phase != TouchPhase::Began && (e.phase == TouchPhase::Moved || it->delta_position != Vector2{})) {
        // A finger that began in this frame keeps Began even if it moved since, or the game would
        // miss its start.
        it->phase = TouchPhase::Moved;
      }
      return true;
    }
    case Event::Kind::PadButton: {
      const std::string channel = "p" + std::to_string(e.code) + e.name;
      // One event per button and frame, so each press gets a frame of its own. A release adds
      // nothing to the set but still uses up the frame.
      if (edged[channel]) return false;
      edged[channel] = true;
      if (e.down) m_pad_down.insert(e.name);
      return true;
    }
    case Event::Kind::Virtual: {
      const std::string channel = "v" + e.name;
      ButtonState& b = m_virtual[e.name];
      // A virtual button has a single held flag, not source bits, so a repeated press makes no
      // edge.
      const bool edge = b.held != e.down;
      if (edge && edged[channel]) return false;
      if (edge) {
        b.held = e.down;
        (e.down ? b.down : b.up) = true;
        edged[channel] = true;
      }
      return true;
    }
  }
  return true;
}

// Runs the frame's input in a fixed order: last frame's edges are cleared, the queue is applied,
// then axes and buttons are sampled from the new key state. Sampling earlier would lag a frame
// behind the keys.
void InputModule::OnInput() {
  m_recorder.Flush();
  m_key_read.fill(false);
  m_key_down.fill(false);
  m_key_up.fill(false);
  m_mouse_down.fill(false);
  m_mouse_up.fill(false);
  for (auto& [name, b] : m_virtual) b.down = b.up = false;
  m_pad_down.clear();
  // The pending flag is moved over and reset, so the loss of a controller reads true for exactly
  // one frame.
  m_pad_lost = m_pad_lost_pending;
  m_pad_lost_pending = false;
  // Fingers reported as ended last frame leave; the rest rest unless they move.
  std::erase_if(m_touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : m_touches) {
    t.phase = TouchPhase::Stationary;
    t.delta_position = {};
  }

  std::map<std::string, bool> edged;
  std::vector<Event> waiting;
  // Suppose down, up and down of a key arrive together. The first down applies and the up waits.
  // If the second down did not wait too, it would be swallowed as a repeat, and the up would then
  // leave a held key released. Instead they spread over three frames.
  std::set<std::string> deferred;
  for (Event& e : m_queue) {
    // Once an event of a channel waits, every later one of that channel waits too.
    std::string channel;
    switch (e.kind) {
      case Event::Kind::Key: channel = "k" + std::to_string(e.code); break;
      case Event::Kind::MouseMove:
      // Moves and buttons share one channel here, so a move made after a waiting button event
      // waits as well and the click keeps its position.
      case Event::Kind::MouseButton: channel = "mouse"; break;
      case Event::Kind::Touch: channel = "t" + std::to_string(e.code); break;
      case Event::Kind::Virtual: channel = "v" + e.name; break;
      case Event::Kind::PadButton: channel = "p" + std::to_string(e.code) + e.name; break;
    }
    if (deferred.count(channel) || !Apply(e, edged)) {
      deferred.insert(channel);
      waiting.push_back(std::move(e));
    }
  }
  // Waiting events keep their order and come before anything queued later.
  m_queue = std::move(waiting);

  m_clicks = std::move(m_pending_clicks);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  m_pending_clicks.clear();
  for (std::size_t p = 0; p < 2; ++p) {
    // Merged rather than replaced: an axis with no new value keeps its last one, so a stick held
    // still keeps its effect.
    for (const auto& [axis, value] : m_pending_gamepad_axes[p]) m_gamepad_axes[p][axis] = value;
    m_pending_gamepad_axes[p].clear();
  }
  SampleAxes(Time::UnscaledDeltaTime());
  SampleButtons();
}

// Loaded on first use, unless SetBindings has supplied them before.
const KeyBindings& InputModule::Bindings() const {
  if (!m_bindings) m_bindings = KeyBindings::Load();
  return *m_bindings;
}

void InputModule::SetBindings(const KeyBindings& bindings) { m_bindings = bindings; }

// Marks both the key the game asked for and the key bound to it, so a shortcut can tell that the
// physical key is in use by the game.
void InputModule::Read(Key key) const {
  m_key_read[Index(key)] = true;
  if (const auto bound = Bindings().Resolve(key)) m_key_read[Index(*bound)] = true;
}

namespace {
constexpr std::uint8_t kPads = InputModule::kGamepadOne | InputModule::kGamepadTwo;
}  // namespace

// Bindings redirect the keyboard and scripts, while controllers press the game's own key. If Left
// Control is bound to F, then F typed counts, Left Control typed does not, and a controller button
// mapped to Left Control does. With no bound key only controllers count.
bool InputModule::Held(Key key) const {
  const auto bound = Bindings().Resolve(key);
  if (bound == key) return m_keys[Index(key)] != 0;
  return (bound && (m_keys[Index(*bound)] & ~kPads)) || (m_keys[Index(key)] & kPads);
}

bool InputModule::GetKeyDown(Key key) const {
  Read(key);
  const auto bound = Bindings().Resolve(key);
  if (bound == key) return m_key_down[Index(key)];
  // The holder bits tell who pressed. They are still set here, because a key that went down in
  // this frame cannot be fully released before the next.
  return (bound && m_key_down[Index(*bound)] && (m_keys[Index(*bound)] & ~kPads)) ||
         (m_key_down[Index(key)] && (m_keys[Index(key)] & kPads));
}

bool InputModule::GetKeyUp(Key key) const {
  Read(key);
  const auto bound = Bindings().Resolve(key);
  if (bound == key) return m_key_up[Index(key)];
  // Once a key is up no holder bits are left to tell the sources apart, so the release of either
  // key counts.
  return (bound && m_key_up[Index(*bound)]) || m_key_up[Index(key)];
}

float InputModule::KeyAxis(const InputSettings::KeySet& keys) const {
  auto any = [&](const std::vector<Key>& list) {
    return std::any_of(list.begin(), list.end(), [&](Key k) { return Held(k); });
  };
  // Opposite keys held together cancel to 0.
  return (any(keys.positive) ? 1.0f : 0.0f) - (any(keys.negative) ? 1.0f : 0.0f);
}

void InputModule::SampleAxes(float dt) {
  for (const auto& a : m_settings.axes) {
    // An axis without keys of its own for two players keeps its usual ones.
    const InputSettings::KeySet& keys = m_two_players && a.two_player_keys ? *a.two_player_keys : a.keys;
    float raw = KeyAxis(keys);
    bool from_stick = false;
    // Keys win over the stick, which is read only while they give 0 and only from the dead zone
    // outwards.
    if (raw == 0.0f && a.gamepad_player >= 1 && a.gamepad_player <= 2 && !a.gamepad_axis.empty()) {
      const auto& sticks = m_gamepad_axes[static_cast<std::size_t>(a.gamepad_player - 1)];
      if (auto it = sticks.find(a.gamepad_axis); it != sticks.end() && std::fabs(it->second) >= a.dead) {
        raw = std::clamp(a.gamepad_invert ? -it->second : it->second, -1.0f, 1.0f);
        from_stick = true;
      }
    }
    AxisState& s = m_axes[a.name];
    s.raw = raw;
    if (from_stick) {
      // A stick is analogue already, so its value is taken directly without easing.
      s.value = raw;
    } else if (raw != 0.0f) {
      // Reversing snaps through zero, as a player expects from a key change.
      if (s.value * raw < 0.0f) s.value = 0.0f;
      // With a sensitivity of 3 and frames of 0.1 seconds, a held key moves the axis through 0.3,
      // 0.6 and 0.9 to 1. Released, it falls back at the rate of gravity.
      s.value = MoveTowards(s.value, raw, a.sensitivity * dt);
    } else {
      s.value = MoveTowards(s.value, 0.0f, a.gravity * dt);
    }
  }
}

void InputModule::SampleButtons() {
  for (const auto& b : m_settings.buttons) {
    bool held = std::any_of(b.keys.begin(), b.keys.end(), [&](Key k) { return Held(k); });
    for (int m : b.mouse_buttons) held = held || GetMouseButton(m);
    ButtonState& s = m_buttons[b.name];
    // Edges compare with the state of the previous frame, so held must be overwritten last.
    // Swapping from one key of a button to another within a frame makes no edge.
    s.down = held && !s.held;
    s.up = !held && s.held;
    s.held = held;
  }
}

float InputModule::GetAxis(const std::string& name) const {
  auto it = m_axes.find(name);
  return it == m_axes.end() ? 0.0f : it->second.value;
}

float InputModule::GetAxisRaw(const std::string& name) const {
  auto it = m_axes.find(name);
  return it == m_axes.end() ? 0.0f : it->second.raw;
}

// Asking for a button marks its keys as read even when none is held, just as GetKeyDown does for a
// single key.
void InputModule::ReadButtonKeys(const std::string& name) const {
  for (const InputSettings::Button& button : m_settings.buttons) {
    if (button.name != name) continue;
    for (Key key : button.keys) Read(key);
  }
}

// One name can belong to a button of the settings and to a virtual one; either being held is
// enough. Looking up with find keeps unknown names from being added.
bool InputModule::GetButton(const std::string& name) const {
  ReadButtonKeys(name);
  auto b = m_buttons.find(name);
  auto v = m_virtual.find(name);
  return (b != m_buttons.end() && b->second.held) || (v != m_virtual.end() && v->second.held);
}

// The two kinds keep separate edges: a virtual press is reported even while a key already holds
// the button of that name.
bool InputModule::GetButtonDown(const std::string& name) const {
  ReadButtonKeys(name);
  auto b = m_buttons.find(name);
  auto v = m_virtual.find(name);
  return (b != m_buttons.end() && b->second.down) || (v != m_virtual.end() && v->second.down);
}

bool InputModule::GetButtonUp(const std::string& name) const {
  ReadButtonKeys(name);
  auto b = m_buttons.find(name);
  auto v = m_virtual.find(name);
  return (b != m_buttons.end() && b->second.up) || (v != m_virtual.end() && v->second.up);
}

// A number outside the range reads as not held rather than reaching past the array.
bool InputModule::GetMouseButton(int button) const {
  return button >= 0 && button < kMouseButtons && m_mouse[static_cast<std::size_t>(button)] != 0;
}
bool InputModule::GetMouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtons && m_mouse_down[static_cast<std::size_t>(button)];
}
bool InputModule::GetMouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtons && m_mouse_up[static_cast<std::size_t>(button)];
}

}  // namespace zr
