/*
 * Converts dump values to JSON by visiting the variant, one rule per kind of alternative.
 */
#include "platform/core/dump_json.hpp"

namespace zr {

nlohmann::json ToJson(const DumpValue& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, DumpValue::ComponentName>) {
          return {{"object", v.object}, {"component", v.component}};
        } else if constexpr (std::is_same_v<V, DumpValue::Json>) {
          // Copies the document out of the shared pointer, which must not be null.
          return *v;
        } else {
          return v;
        }
      },
      value.value);
}

nlohmann::json ToJson(const std::vector<DumpValue>& values) {
  // Begin with an explicit array, so that an empty list is written as [] and not as null.
  nlohmann::json out = nlohmann::json::array();
  for (const DumpValue& v : values) out.push_back(ToJson(v));
  return out;
}

}  // namespace zr
