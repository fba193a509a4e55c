#include "platform/app/x_error_guard.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/saved_state.hpp"

#ifdef ZR_HAS_X11
#include <X11/Xlib.h>
#endif

namespace zr {

#ifdef ZR_HAS_X11
namespace {

int OnXError(Display* display, XErrorEvent* error) {
  Application::Quit();
  // The frames left before the loop ends meet the same gone window: say it once.
  static bool reported = false;
  if (reported) return 0;
  reported = true;
  char text[256] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  Log::Error(std::string("X error: ") + text + " (request " + std::to_string(error->request_code) + ", resource " +
             std::to_string(error->resourceid) + "); the window is gone, the game stores its state and ends");
  return 0;
}

// Xlib ends the process when this returns: store what the run has first.
int OnXConnectionLost(Display* /*display*/) {
  Log::Error("The connection to the X display was lost; storing the game and ending");
  if (Engine::HasCurrent()) SavedState::Flush();
  Log::CloseFile();
  std::_Exit(1);
}

}  // namespace
#endif

XErrorGuard::XErrorGuard() { Install(); }

XErrorGuard::~XErrorGuard() { Install(); }

void XErrorGuard::Install() {
#ifdef ZR_HAS_X11
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnXConnectionLost);
#endif
}

}  // namespace zr
