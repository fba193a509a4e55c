#pragma once

#include <string>
#include <typeinfo>

namespace zr {

// Readable C++ name of a type ("zr::Vector3", "float"), for log lines about payloads.
std::string DemangledName(const std::type_info& info);

}  // namespace zr
