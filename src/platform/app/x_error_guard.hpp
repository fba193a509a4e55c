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
  // Once the window is open (SDL installs its own handlers when video starts). It puts
  // the handlers back when it goes, so that closing a window that is already gone is
  // no fatal error either: keep it between the window and the engine.
  XErrorGuard();
  ~XErrorGuard();
  XErrorGuard(const XErrorGuard&) = delete;
  XErrorGuard& operator=(const XErrorGuard&) = delete;

 private:
  static void Install();
};

}  // namespace zr
