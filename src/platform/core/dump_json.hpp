#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/dump_value.hpp"

namespace zr {

nlohmann::json ToJson(const DumpValue& value);
// A list of values as a JSON array.
nlohmann::json ToJson(const std::vector<DumpValue>& values);

// Any value as the state dump writes it (see ToDumpValue).
template <class T>
nlohmann::json ToDumpJson(const T& v) {
  return ToJson(ToDumpValue(v));
}

}  // namespace zr
