#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

namespace zr {

// Draw order of the named sorting layers ("sorting_layers" of the project settings,
// back to front). An unknown name draws as "Default" and is reported once.
class SortingLayers {
 public:
  explicit SortingLayers(const nlohmann::json& names);
  static SortingLayers FromProject();
  int Order(const std::string& name);

 private:
  std::unordered_map<std::string, int> m_order;
  std::set<std::string> m_reported;
  int m_default = 0;
};

}  // namespace zr
