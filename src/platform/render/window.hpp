#pragma once

#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

namespace zr {

// The game's window: resizable, sharp on high-density screens, F11 between a window
// and the whole screen, with an SDL renderer (accelerated when there is one). It
// keeps the screen size up to date and hands input events on to whoever reads them.
class Window {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  // None (and the reason logged) when no window can be opened.
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Handle() const { return m_window; }
  SDL_Renderer* Renderer() const { return m_renderer; }
  void ToggleFullscreen();
  bool IsFullscreen() const;

  // Handles every waiting event: quit requests end the run, focus changes reach
  // `on_focus` (true when the window got it back), the rest goes to `on_input`.
  void PumpEvents(const std::function<void(const SDL_Event&)>& on_input,
                  const std::function<void(bool focused)>& on_focus);
  // Blocks until an event arrives or `ms` pass (a suspended run).
  static void WaitForEvent(int ms);

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer) : m_window(window), m_renderer(renderer) {}
  void UpdateScreenSize();

  SDL_Window* m_window;
  SDL_Renderer* m_renderer;
};

}  // namespace zr
