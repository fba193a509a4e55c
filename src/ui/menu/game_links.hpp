#pragma once

#include <string>
#include <string_view>

namespace zr {

// The outside pages the game links to. Their addresses are settings (ProjectSettings
// "links"), and only https addresses are ever opened.
class GameLinks {
 public:
  static constexpr const char* STORE_PAGE = "store_page";
  static constexpr const char* DEVELOPER_PAGE = "developer_page";
  static constexpr const char* TWITTER = "twitter";
  static constexpr const char* VK = "vk";

  // The address set for `name`, empty when none is set.
  static std::string Address(std::string_view name);
  // Opens `url` in the browser when it is an https address; false (logged) otherwise.
  static bool OpenHttps(std::string_view url);
  static bool Open(std::string_view name) { return OpenHttps(Address(name)); }
};

}  // namespace zr
