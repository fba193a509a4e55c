#pragma once

#include <optional>
#include <string>

namespace zr {

// Where the game's window stands: its size and position in the desktop's window
// coordinates (the size of the window, not of the whole screen, when it fills the
// screen) and whether it fills the screen. Interactive runs keep it in
// `window.json` in the data directory, so the window opens again where it was.
struct WindowPlacement {
  static constexpr const char* kFileName = "window.json";
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  // Below this the HUD and the panels no longer fit; beyond it no display reaches.
  static constexpr int kMinWidth = 320;
  static constexpr int kMinHeight = 240;
  static constexpr int kMaxSide = 16384;

  struct Position {
    int x = 0;
    int y = 0;
    bool operator==(const Position&) const = default;
  };

  int width = kDefaultWidth;
  int height = kDefaultHeight;
  // None: centred on the first display.
  std::optional<Position> position;
  bool fullscreen = false;

  bool operator==(const WindowPlacement&) const = default;

  static bool IsSaneSize(long long width, long long height);
  // The placement stored in `file`; the default when there is none. A file that is
  // not a placement, or a size or position beyond reason, falls back to the default
  // for that part with a warning in the log.
  static WindowPlacement Load(const std::string& file);
  // False (and the reason logged) when the file cannot be written.
  bool Save(const std::string& file) const;
};

}  // namespace zr
