#pragma once

namespace zr {

// Under X11 the library's default error handlers end the process at once: a window
// the server or another client destroyed under the game turned its next draw into
// "exit 1" with the saved state unwritten. The guard makes a protocol error a log line
// and a request to quit (the normal way out then stores the game); a lost connection to
// the display stores the game before the process ends. Does nothing on other video
// drivers or in builds without X11.
class XErrorGuard {
 public:
  // After the window is open (SDL installs its own handlers when video starts).
  static void Install();
};

}  // namespace zr
