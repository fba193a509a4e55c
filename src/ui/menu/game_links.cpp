/*
 * Resolves link names against the project settings and opens an address only if it starts with
 * https.
 */
#include "ui/menu/game_links.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/services/platform_services.hpp"

namespace zr {

std::string GameLinks::Address(std::string_view name) {
  const auto& links = ProjectSettings::Section("links");
  if (!links.is_object()) return "";
  const auto it = links.find(std::string(name));
  return it != links.end() && it->is_string() ? it->get<std::string>() : "";
}

bool GameLinks::OpenHttps(std::string_view url) {
  // Searching back from position 0 can match only at the start, so this is a case-sensitive prefix
  // test. The empty address of an unset link fails it too.
  if (url.rfind("https://", 0) != 0) {
    Log::Warning("Link not opened, only https addresses are: '" + std::string(url) + "'");
    return false;
  }
  return PlatformServices::OpenUrl(url);
}

}  // namespace zr
