/*
 * Looks page names up in the project settings and passes the address found to the platform to
 * open.
 */
#include "services/outside_pages.hpp"

#include "platform/core/log.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/services/platform_services.hpp"

namespace zr {

std::string OutsidePages::Address(std::string_view name) {
  const nlohmann::json& links = ProjectSettings::Section("links");
  if (!links.is_object()) return {};
  const auto it = links.find(std::string(name));
  // A missing entry and a value that is not a string both give an empty address, which Open
  // reports as a missing one.
  return it != links.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool OutsidePages::Open(std::string_view name) {
  const std::string address = Address(name);
  if (address.empty()) {
    Log::Warning("No address for the outside page '" + std::string(name) + "' (project settings, \"links\")");
    return false;
  }
  return PlatformServices::OpenUrl(address);
}

}  // namespace zr
