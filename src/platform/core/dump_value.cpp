/*
 * Converts a float to a double by way of its shortest round-trip text.
 */
#include "platform/core/dump_value.hpp"

#include <charconv>
#include <cstdlib>

namespace zr {

double DumpFloat(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof(buf), v);
  *r.ptr = '\0';
  return std::strtod(buf, nullptr);
}

}  // namespace zr
