/*
 * Swaps only the first "{0}"; later slots stay, and a "{0}" inside the value is not expanded.
 */
#include "foundations/text_pattern.hpp"

namespace zr {

std::string FillPattern(std::string_view pattern, std::string_view value) {
  constexpr std::string_view kSlot = "{0}";
  std::string out(pattern);
  const std::size_t at = out.find(kSlot);
  if (at != std::string::npos) out.replace(at, kSlot.size(), value);
  return out;
}

}  // namespace zr
