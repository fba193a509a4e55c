#pragma once

#include <string>
#include <string_view>

namespace zr {

// The outside pages the game opens (store page, privacy policy): their addresses are
// the "links" section of the project settings.
class OutsidePages {
 public:
  // The address under `name`, empty when the setting is missing.
  static std::string Address(std::string_view name);
  // Opens the page in the system's browser; false (and logged) without an address.
  static bool Open(std::string_view name);
};

}  // namespace zr
