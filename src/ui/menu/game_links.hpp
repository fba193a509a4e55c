#pragma once

#include <string>
#include <string_view>

#include "platform/data/class_info.hpp"

namespace zr {

// The outside pages the game links to. Their addresses are settings (ProjectSettings
// "links"), and only https addresses are ever opened.
class GameLinks {
 public:
  static constexpr const char* STORE_PAGE = "store_page";
  static constexpr const char* DEVELOPER_PAGE = "developer_page";
  static constexpr const char* TWITTER = "twitter";
  static constexpr const char* VK = "vk";

  // The "links" section, one address a page.
  struct Addresses {
    std::string store_page;
    std::string developer_page;
    std::string twitter;
    std::string vk;
    static void Describe(Fields<Addresses>& f);
  };

  // The address set for `name`, empty when none is set.
  static std::string Address(std::string_view name);
  // Opens `url` in the browser when it is an https address; false (logged) otherwise.
  static bool OpenHttps(std::string_view url);
  static bool Open(std::string_view name) { return OpenHttps(Address(name)); }
};

}  // namespace zr
