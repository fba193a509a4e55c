#pragma once

#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/render/window_placement.hpp"

namespace zr {

// The game's window: resizable, sharp on high-density screens, in a window or over
// the whole screen (desktop fullscreen), with an SDL renderer (accelerated when
// there is one). It keeps the screen size up to date and hands input events on to
// whoever reads them.
class Window {
 public:
  // None (and the reason logged) when no window can be opened. A position that lies
  // off every display is replaced by the centre of the first one (logged).
  static std::unique_ptr<Window> Open(const std::string& title, const WindowPlacement& placement);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Handle() const { return m_window; }
  SDL_Renderer* Renderer() const { return m_renderer; }
  void ToggleFullscreen();
  bool IsFullscreen() const;
  // Where the window stands now; while it fills the screen, the size and position it
  // had before, to return to.
  WindowPlacement Placement() const;

  // Handles every waiting event: quit requests (closing the window, the system's
  // quit) end the run, focus changes reach `on_focus` (true when the window got it
  // back), the rest goes to `on_input`.
  void PumpEvents(const std::function<void(const SDL_Event&)>& on_input,
                  const std::function<void(bool focused)>& on_focus);
  // Blocks until an event arrives or `ms` pass (a suspended run).
  static void WaitForEvent(int ms);

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer) : m_window(window), m_renderer(renderer) {}
  void UpdateScreenSize();
  WindowPlacement CurrentWindowed() const;

  SDL_Window* m_window;
  SDL_Renderer* m_renderer;
  // The windowed placement to return to when the window leaves the whole screen.
  WindowPlacement m_windowed;
  // Fullscreen without a window manager: the borderless window covers its display.
  bool m_covering_display = false;
};

}  // namespace zr
