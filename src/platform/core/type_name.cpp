/*
 * Demangles type names through the C++ ABI runtime, falling back to the raw name.
 */
#include "platform/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zr {

std::string DemangledName(const std::type_info& info) {
  int status = 0;
  // The buffer is malloc'd, so free must release it.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(info.name());
}

}  // namespace zr
