#include "platform/render/window.hpp"

#include "platform/core/application.hpp"
#include "platform/core/log.hpp"
#include "platform/render/screen.hpp"

namespace zr {

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    Log::Error(std::string("No renderer: ") + SDL_GetError());
    SDL_DestroyWindow(w);
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) == 0) Log::Info(std::string("Renderer: ") + info.name);
  Application::SetHasTouchScreen(SDL_GetNumTouchDevices() > 0);
  std::unique_ptr<Window> window(new Window(w, r));
  window->UpdateScreenSize();
  return window;
}

Window::~Window() {
  SDL_DestroyRenderer(m_renderer);
  SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

void Window::UpdateScreenSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(m_renderer, &w, &h) == 0 && w > 0 && h > 0) Screen::SetSize(w, h);
}

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::ToggleFullscreen() {
  SDL_SetWindowFullscreen(m_window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  UpdateScreenSize();
}

void Window::WaitForEvent(int ms) { SDL_WaitEventTimeout(nullptr, ms); }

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
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && on_focus) on_focus(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && on_focus) on_focus(true);
        break;
      default:
        if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) ToggleFullscreen();
        if (on_input) on_input(e);
        break;
    }
  }
}

}  // namespace zr
