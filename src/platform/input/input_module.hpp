#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/engine_module.hpp"
#include "platform/core/vector2.hpp"
#include "platform/input/input_settings.hpp"
#include "platform/input/key.hpp"
#include "platform/input/touch.hpp"

namespace zr {

struct ScriptedInputEvent;

// The per-engine input state. Devices, the scripted timeline and widgets queue
// events at any time; the engine's input phase samples them once per frame, so
// "went down" and "went up" hold for that whole frame. A key (button, finger) that
// goes down and up between two samples is seen down in one frame and up in the
// next: its later events wait for the following sample.
class InputModule : public EngineModule {
 public:
  // Who holds a key: the keyboard, the scripted timeline, or a player's controller.
  enum Source : std::uint8_t { kDevice = 1, kScript = 2, kGamepadOne = 4, kGamepadTwo = 8 };
  static constexpr int kMouseButtons = 3;
  static constexpr float kStickDeadZone = 0.25f;

  InputModule();
  ~InputModule() override;

  // Positions are window pixels with y down, as devices report them.
  void QueueKey(Key key, bool down, std::uint8_t source = kDevice);
  void QueueMouseMove(Vector2 window_pixels);
  void QueueMouseButton(int button, bool down, std::uint8_t source = kDevice);
  void QueueTouch(int finger_id, TouchPhase phase, Vector2 window_pixels);
  void QueueVirtualButton(const std::string& name, bool down);
  // A scripted click on the widget at a scene path, handed to the widgets next sample.
  void QueueClick(const std::string& path);
  // A player's (1 or 2) controller: stick values take effect at the next sample,
  // buttons press the keys the settings map them to.
  void SetGamepadAxis(int player, const std::string& axis, float value);
  void SetGamepadButton(int player, const std::string& button, bool down);
  void ClearGamepad(int player);

  // Controllers by id (the smallest free one when it connects), by SDL's button and
  // axis names ("a", "dpup", "leftx", "righttrigger"). A controller drives a player:
  // in a one-player game every one drives player one; with two players the first
  // connected drives player one and the second player two. A controller named in an
  // event connects on its way; the triggers also read as buttons past half travel.
  void ConnectPad(int id, const std::string& name = {});
  void DisconnectPad(int id);
  void QueuePadButton(int id, const std::string& button, bool down);
  void QueuePadAxis(int id, const std::string& axis, float value);
  bool PadConnected(int id) const { return m_pads.count(id) != 0; }
  // The player (1 or 2) the controller drives now, or 0.
  int PadPlayer(int id) const;
  // The smallest id no controller holds.
  int FreePadId() const;
  // Whether any controller's button went down in this frame.
  bool PadButtonDown(const std::string& button) const { return m_pad_down.count(button) != 0; }
  // The stick axis of the controller that leans furthest, for menus.
  float PadAxisAny(const std::string& axis) const;
  // A player's right stick past its dead zone, and whether that player last moved a
  // controller (not the mouse or keys), so a resting stick aims by itself.
  Vector2 PadAim(int player) const;
  bool PlayerUsesPad(int player) const;
  // True in the frame after a controller that drove a player was disconnected.
  bool PadInUseLost() const { return m_pad_lost; }
  // Shakes a player's controllers, where they can (`strength` 0 to 1).
  using RumbleSink = std::function<void(int pad, float strength, float seconds)>;
  void SetRumbleSink(RumbleSink sink) { m_rumble = std::move(sink); }
  void Rumble(int player, float strength, float seconds) const;
  // Lets go of every key, button and finger (the window lost focus).
  void ReleaseAll();
  // Applies one event of the scripted timeline.
  void Deliver(const ScriptedInputEvent& event);

  void OnInput() override;

  // The game's key queries; each marks the key as read by the game in this frame.
  bool GetKey(Key key) const { return Read(key), m_keys[Index(key)] != 0; }
  bool GetKeyDown(Key key) const { return Read(key), m_key_down[Index(key)]; }
  bool GetKeyUp(Key key) const { return Read(key), m_key_up[Index(key)]; }
  // Which sources (a mask of `Source`) hold the key down; marks nothing.
  std::uint8_t KeyHolders(Key key) const { return m_keys[Index(key)]; }
  bool WentDown(Key key) const { return m_key_down[Index(key)]; }
  // Whether the game asked about the key (directly or through a named button) since
  // the last sample: a key the game plays with (fire on Left Control) is not the
  // desktop's modifier for a shortcut in that frame.
  bool ReadByGame(Key key) const { return m_key_read[Index(key)]; }
  // Smoothed value in [-1, 1]; an unknown name reads 0.
  float GetAxis(const std::string& name) const;
  // -1, 0 or 1 from keys, or the stick's value past its dead zone.
  float GetAxisRaw(const std::string& name) const;
  // A named button of the settings ("Fire1") or an on-screen virtual button ("Shoot").
  bool GetButton(const std::string& name) const;
  bool GetButtonDown(const std::string& name) const;
  bool GetButtonUp(const std::string& name) const;
  // Pixels from the bottom-left, y up.
  Vector2 MousePosition() const { return m_mouse_position; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // Ordered by the start of each touch; a finished touch shows "ended" for one frame.
  const std::vector<Touch>& Touches() const { return m_touches; }
  const std::vector<std::string>& ScriptedClicks() const { return m_clicks; }

  // Two players share the keyboard: axes switch to their "two_players" keys.
  void SetTwoPlayers(bool two) { m_two_players = two; }
  bool TwoPlayers() const { return m_two_players; }
  // The mouse stands for finger 0 (a touch run on a desktop); widgets then take the
  // touch, not the mouse.
  void SetMouseEmulatesTouch(bool emulate) { m_mouse_emulates_touch = emulate; }
  bool MouseEmulatesTouch() const { return m_mouse_emulates_touch; }
  void SetSettings(InputSettings settings);
  const InputSettings& Settings() const { return m_settings; }

 private:
  struct Event {
    enum class Kind { Key, MouseMove, MouseButton, Touch, Virtual, PadButton };
    Kind kind = Kind::Key;
    int code = 0;
    std::uint8_t source = kDevice;
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    std::string name;
  };
  struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  struct AxisState {
    float raw = 0.0f;
    float value = 0.0f;
  };

  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  void Read(Key key) const { m_key_read[Index(key)] = true; }
  void ReadButtonKeys(const std::string& name) const;
  Vector2 ToGame(Vector2 window_pixels) const;
  // True when the event was applied; false when it must wait for the next sample.
  bool Apply(const Event& e, std::map<std::string, bool>& edged);
  // A key or mouse button going down or up; false when it must wait for the next frame.
  bool ApplyPress(const Event& e, const std::string& channel, std::uint8_t& held, bool& went_down, bool& went_up,
                  std::map<std::string, bool>& edged);
  void SampleAxes(float dt);
  void SampleButtons();
  float KeyAxis(const InputSettings::KeySet& keys) const;

  InputSettings m_settings;
  std::vector<Event> m_queue;
  std::array<std::uint8_t, kKeyCount> m_keys{};
  std::array<bool, kKeyCount> m_key_down{};
  std::array<bool, kKeyCount> m_key_up{};
  mutable std::array<bool, kKeyCount> m_key_read{};
  std::array<std::uint8_t, kMouseButtons> m_mouse{};
  std::array<bool, kMouseButtons> m_mouse_down{};
  std::array<bool, kMouseButtons> m_mouse_up{};
  Vector2 m_mouse_position{};
  std::vector<Touch> m_touches;
  std::map<std::string, ButtonState> m_virtual;
  std::map<std::string, ButtonState> m_buttons;
  std::map<std::string, AxisState> m_axes;
  std::array<std::map<std::string, float>, 2> m_gamepad_axes;
  std::array<std::map<std::string, float>, 2> m_pending_gamepad_axes;
  struct Pad {
    std::uint64_t order = 0;
    int slot = 0;
    std::map<std::string, bool> held;
    std::map<std::string, float> axes;
  };
  std::map<int, Pad> m_pads;
  std::uint64_t m_next_pad_order = 0;
  std::set<std::string> m_pad_down;
  bool m_pad_lost_pending = false;
  bool m_pad_lost = false;
  std::array<bool, 2> m_player_uses_pad{};
  RumbleSink m_rumble;
  std::vector<std::string> m_pending_clicks;
  std::vector<std::string> m_clicks;
  bool m_two_players = false;
  bool m_mouse_emulates_touch = false;
};

}  // namespace zr
