#pragma once

namespace zr {

class InputModule;

// The desktop's own keys: F11 and Alt+Enter switch between a window and the whole
// screen; Ctrl+Q leaves the game on Linux, as closing the window does. Only the
// keyboard and the scripted timeline press them: a controller's buttons press game
// keys (fire is Left Control, the next weapon Q), and fire with the next weapon must
// never end the game. For the same reason a Control key the game read in the frame
// (a level's fire key) makes no Ctrl+Q; menus and the window's close still leave.
class DesktopShortcuts {
 public:
  enum class Action { None, ToggleFullscreen, Quit };

#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
  static constexpr bool kControlQQuits = true;
#else
  // macOS has Cmd+Q and Windows Alt+F4: the system turns them into a window close.
  static constexpr bool kControlQQuits = false;
#endif

  // What the keys that went down in this frame ask for.
  static Action Read(const InputModule& input);
};

}  // namespace zr
