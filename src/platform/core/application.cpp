/*
 * Keeps the run's start-up flags, hooks, level check and quit request in process-wide variables,
 * which the static accessors read and write.
 */
#include "platform/core/application.hpp"

#include <atomic>
#include <vector>

namespace zr {
namespace {
Application::ControlScheme g_scheme = Application::ControlScheme::Automatic;
bool g_two_players = false;
bool g_touch_screen = false;
bool g_headless = false;
int g_autoplay_players = 0;
// Atomic, unlike the flags above, so one thread may ask to quit while another reads it.
std::atomic<bool> g_quit{false};
// The function-local static is built on first call, so another source file's static initialiser
// can register a hook whatever the initialisation order.
std::vector<std::function<void()>>& StartupHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

bool Application::AddStartupHook(std::function<void()> hook) {
  StartupHooks().push_back(std::move(hook));
  return true;
}

// Hooks run in registration order and stay listed, so a second call runs them again. A hook must
// not add another: growing the vector would invalidate this loop.
void Application::RunStartupHooks() {
  for (const auto& hook : StartupHooks()) hook();
}

namespace {
Application::LevelCheck& RegisteredLevelCheck() {
  static Application::LevelCheck check;
  return check;
}
}  // namespace

bool Application::SetLevelCheck(LevelCheck check) {
  RegisteredLevelCheck() = std::move(check);
  return true;
}

// Empty until a check is registered; calling an empty std::function throws, so test it first.
const Application::LevelCheck& Application::GetLevelCheck() { return RegisteredLevelCheck(); }

Application::ControlScheme Application::RequestedControlScheme() { return g_scheme; }
void Application::SetRequestedControlScheme(ControlScheme scheme) { g_scheme = scheme; }
bool Application::TwoPlayersRequested() { return g_two_players; }
void Application::SetTwoPlayersRequested(bool two) { g_two_players = two; }
bool Application::HasTouchScreen() { return g_touch_screen; }
void Application::SetHasTouchScreen(bool has) { g_touch_screen = has; }
int Application::AutoplayPlayers() { return g_autoplay_players; }
void Application::SetAutoplayPlayers(int players) { g_autoplay_players = players; }
bool Application::IsHeadless() { return g_headless; }
void Application::SetHeadless(bool headless) { g_headless = headless; }
std::string Application::Version() { return ZR_VERSION; }
void Application::Quit() { g_quit = true; }
bool Application::IsQuitRequested() { return g_quit; }
void Application::ResetQuit() { g_quit = false; }

}  // namespace zr
