/*
 * Opens the SDL window and its renderer, switches between windowed and whole-screen display, and
 * feeds system events to the program. Open builds the pair and applies the remembered placement;
 * after that, size changes go through UpdateScreenSize, which keeps Screen in step with the
 * renderer. The last windowed placement is held while the whole screen is covered, both for the
 * way back and for Placement to report. PumpEvents handles quitting, focus and resizing itself and
 * passes other events on.
 */
#include "platform/render/window.hpp"

#include <algorithm>

#include "platform/core/application.hpp"
#include "platform/core/log.hpp"
#include "platform/render/screen.hpp"

#ifdef ZR_HAS_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace zr {
namespace {

// Enough of the window on a display to grab its title bar and move it back.
constexpr int kMinVisibleWidth = 64;
constexpr int kMinVisibleHeight = 32;

// Displays are checked one by one: a window showing 40 pixels of width on each of two displays
// fails, as neither reaches 64.
bool IsOnSomeDisplay(const SDL_Rect& window) {
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect display;
    SDL_Rect overlap;
    if (SDL_GetDisplayBounds(i, &display) == 0 && SDL_IntersectRect(&window, &display, &overlap) &&
        overlap.w >= kMinVisibleWidth && overlap.h >= kMinVisibleHeight) {
      return true;
    }
  }
  return false;
}

// The whole screen is the window manager's to give; under X with none running (a bare
// X server, a kiosk) the request would go unanswered.
bool HasWindowManager(SDL_Window* window) {
#ifdef ZR_HAS_X11
  SDL_SysWMinfo info;
  // SDL needs the version filled in before the query, to know which layout of the struct the
  // caller uses.
  SDL_VERSION(&info.version);
  // Other systems, and a failed query, count as managed, so the normal SDL switch is tried.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // True means look up only: None says no client has ever named this atom, so no window manager
  // can have set the property.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  // A window manager following the convention stores one window id on the root window under this
  // name; another type or count is taken as none running.
  const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &left, &data) == Success &&
                     type == XA_WINDOW && count == 1;
  // Xlib allocates the data, even for a property that fails the checks above.
  if (data) XFree(data);
  return found;
#else
  (void)window;
  return true;
#endif
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, const WindowPlacement& placement) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    return nullptr;
  }
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  if (placement.position) {
    const SDL_Rect rect{placement.position->x, placement.position->y, placement.width, placement.height};
    // A position saved on a display that is now unplugged would open the window out of reach, so
    // it is used only if enough of the window shows.
    if (IsOnSomeDisplay(rect)) {
      x = rect.x;
      y = rect.y;
    } else {
      Log::Warning("Window: the remembered position " + std::to_string(rect.x) + ", " + std::to_string(rect.y) +
                   " lies off every display; the window opens centred");
    }
  }
  SDL_Window* w = SDL_CreateWindow(title.c_str(), x, y, placement.width, placement.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Falls back to software drawing where no accelerated renderer with vsync can be made.
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    Log::Error(std::string("No renderer: ") + SDL_GetError());
    SDL_DestroyWindow(w);
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) == 0) Log::Info(std::string("Renderer: ") + info.name);
  Application::SetHasTouchScreen(SDL_GetNumTouchDevices() > 0);
  // From here the Window owns both handles, and its destructor releases them.
  std::unique_ptr<Window> window(new Window(w, r));
  window->m_windowed = window->CurrentWindowed();
  if (placement.fullscreen) window->ToggleFullscreen();
  // Gives Screen its first real size when the window opens windowed, where ToggleFullscreen is not
  // called.
  window->UpdateScreenSize();
  return window;
}

Window::~Window() {
  // The renderer belongs to the window, so it goes first, and the video subsystem after both.
  SDL_DestroyRenderer(m_renderer);
  SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

void Window::UpdateScreenSize() {
  // The renderer follows the window's size only when the window manager reports it,
  // and without one (or before it does) it would keep drawing into the old corner.
  SDL_RenderSetViewport(m_renderer, nullptr);
  int w = 0, h = 0;
  // Asks the renderer, not the window, because on high-DPI displays the window's size is not in
  // pixels. A failed or empty answer leaves the old size in place.
  if (SDL_GetRendererOutputSize(m_renderer, &w, &h) == 0 && w > 0 && h > 0) Screen::SetSize(w, h);
}

bool Window::IsFullscreen() const {
  // SDL's flag knows nothing of a window that covers the display by its own size, so that case has
  // a flag of its own.
  return m_covering_display || (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

WindowPlacement Window::CurrentWindowed() const {
  WindowPlacement p;
  SDL_GetWindowSize(m_window, &p.width, &p.height);
  WindowPlacement::Position at;
  SDL_GetWindowPosition(m_window, &at.x, &at.y);
  p.position = at;
  return p;
}

WindowPlacement Window::Placement() const {
  // While the whole screen is covered, this gives the place to return to, not the display's own
  // bounds.
  WindowPlacement p = IsFullscreen() ? m_windowed : CurrentWindowed();
  p.fullscreen = IsFullscreen();
  return p;
}

// Three ways through: undo the borderless covering, start it where no window manager runs, or ask
// SDL for the switch. Leaving by either route ends in restoring the windowed place; the other
// paths just refresh the screen size.
void Window::ToggleFullscreen() {
  const bool leaving = IsFullscreen();
  // Must be taken before anything moves, or the display's bounds would be remembered as the
  // windowed place.
  if (!leaving) m_windowed = CurrentWindowed();
  if (leaving && m_covering_display) {
    m_covering_display = false;
    SDL_SetWindowBordered(m_window, SDL_TRUE);
  } else if (!leaving && !HasWindowManager(m_window)) {
    // Without a window manager the window itself covers its display, borderless.
    SDL_Rect display;
    // A negative display index signals an error, and display 0 is used then. If the bounds cannot
    // be read, the window stays windowed.
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(m_window)), &display) == 0) {
      m_covering_display = true;
      SDL_SetWindowBordered(m_window, SDL_FALSE);
      SDL_SetWindowPosition(m_window, display.x, display.y);
      SDL_SetWindowSize(m_window, display.w, display.h);
    }
    UpdateScreenSize();
    return;
  } else if (SDL_SetWindowFullscreen(m_window, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    // On failure the window keeps its present mode, so the restoring below is skipped.
    Log::Warning(std::string("Window: cannot switch the whole screen: ") + SDL_GetError());
    UpdateScreenSize();
    return;
  }
  if (leaving) {
    // Not every system gives the window its old place back by itself.
    SDL_SetWindowSize(m_window, m_windowed.width, m_windowed.height);
    // Without a remembered position just the size is restored.
    if (m_windowed.position) SDL_SetWindowPosition(m_window, m_windowed.position->x, m_windowed.position->y);
  }
  UpdateScreenSize();
}

// With a null event SDL leaves the event queued, so PumpEvents still receives it; the wait ends
// after ms at the latest.
void Window::WaitForEvent(int ms) { SDL_WaitEventTimeout(nullptr, ms); }

// Empties the queue in one call; either callback may be empty. Going to the background and losing
// the window's focus both report false, so on_focus must cope with the same value twice in a row.
void Window::PumpEvents(const std::function<void(const SDL_Event&)>& on_input,
                        const std::function<void(bool)>& on_focus) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: Application::Quit(); break;
      case SDL_APP_WILLENTERBACKGROUND:
        if (on_focus) on_focus(false);
        break;
      case SDL_APP_TERMINATING:
        // The system is ending the app: store now, then leave the normal way.
        if (on_focus) on_focus(false);
        Application::Quit();
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (on_focus) on_focus(true);
        break;
      case SDL_WINDOWEVENT:
        // SDL sends this for resizes by the user and by the program alike, so both reach Screen.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && on_focus) on_focus(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && on_focus) on_focus(true);
        break;
      default:
        if (on_input) on_input(e);
        break;
    }
  }
}

}  // namespace zr
