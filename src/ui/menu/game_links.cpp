/*
 * Looks up a page's address in the "links" settings by name and passes it to the platform's
 * browser call. Each address goes through the https check first, and one that fails is logged and
 * goes no further.
 */
#include "ui/menu/game_links.hpp"

#include "platform/core/log.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/services/platform_services.hpp"

namespace zr {

void GameLinks::Addresses::Describe(Fields<Addresses>& f) {
  f(STORE_PAGE, &Addresses::store_page);
  f(DEVELOPER_PAGE, &Addresses::developer_page);
  f(TWITTER, &Addresses::twitter);
  f(VK, &Addresses::vk);
}

std::string GameLinks::Address(std::string_view name) {
  const Addresses& links = ProjectSettings::Get<Addresses>("links");
  if (name == STORE_PAGE) return links.store_page;
  if (name == DEVELOPER_PAGE) return links.developer_page;
  if (name == TWITTER) return links.twitter;
  if (name == VK) return links.vk;
  return "";
}

bool GameLinks::OpenHttps(std::string_view url) {
  if (url.rfind("https://", 0) != 0) {
    Log::Warning("Link not opened, only https addresses are: '" + std::string(url) + "'");
    return false;
  }
  return PlatformServices::OpenUrl(url);
}

}  // namespace zr
