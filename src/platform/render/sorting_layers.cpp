/*
 * Gives each layer name a number by its place in the project's list and answers lookups from that
 * map.
 */
#include "platform/render/sorting_layers.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"
#include "platform/data/project_settings.hpp"

namespace zr {

SortingLayers::SortingLayers(const nlohmann::json& names) {
  if (names.is_array()) {
    for (const auto& n : names) {
      // A repeated name keeps its first place and uses up no number, since the map does not grow.
      if (n.is_string()) m_order.emplace(n.get<std::string>(), static_cast<int>(m_order.size()));
    }
  }
  // A missing Default is added last, in front of the listed layers.
  if (!m_order.count("Default")) m_order.emplace("Default", static_cast<int>(m_order.size()));
  m_default = m_order["Default"];
}

SortingLayers SortingLayers::FromProject() { return SortingLayers(ProjectSettings::Section("sorting_layers")); }

int SortingLayers::Order(const std::string& name) {
  if (auto it = m_order.find(name); it != m_order.end()) return it->second;
  if (m_reported.insert(name).second) Log::Warning("Unknown sorting layer \"" + name + "\" draws as Default");
  return m_default;
}

}  // namespace zr
