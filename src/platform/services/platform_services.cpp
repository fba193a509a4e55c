/*
 * Forwards the game's requests to the application, the clock and SDL. OpenUrl lets an address
 * through only after IsOpenableUrl accepts it, and OnFocusChanged ties the window's focus to
 * saving and to the clock.
 */
#include "platform/services/platform_services.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/core/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/data/saved_state.hpp"

namespace zr {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // The casts matter: tolower is undefined for negative values, which a plain char above
           // 0x7f can have.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

std::string PlatformServices::Version() { return Application::Version(); }

bool PlatformServices::IsOpenableUrl(std::string_view url) {
  const bool web = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
  const bool mail = StartsWithNoCase(url, "mailto:");
  const std::size_t rest = web ? url.find("//") + 2 : mail ? 7 : 0;
  if ((!web && !mail) || url.size() == rest) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes above 0x7f pass, so unescaped UTF-8 letters are accepted.
    return u <= 0x20 || u == 0x7f;
  });
}

bool PlatformServices::OpenUrl(std::string_view url) {
  // SDL needs a null-terminated string, which a string_view doesn't promise.
  const std::string address(url);
  if (!IsOpenableUrl(url)) {
    Log::Warning("Refused to open the address '" + address + "': only http, https and mailto addresses open");
    return false;
  }
  // Comes after the check, so headless runs refuse the same addresses as windowed ones.
  if (Application::IsHeadless()) {
    Log::Info("Open URL (headless, nothing opened): " + address);
    return true;
  }
  if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("Could not open the address '" + address + "': " + SDL_GetError());
    return false;
  }
  Log::Info("Open URL: " + address);
  return true;
}

void PlatformServices::SetTargetFrameRate(int fps) { Time::SetTargetFrameRate(fps); }

void PlatformServices::Quit() { Application::Quit(); }

void PlatformServices::OnFocusChanged(bool focused) {
  // Saved on losing the focus, as a suspended application may be ended without returning.
  if (!focused) SavedState::Flush();
  Engine::Current().Clock().clamp_next_frame = true;
}

}  // namespace zr
