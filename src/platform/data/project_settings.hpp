#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace zr {

// The project settings file ("ProjectSettings.json" under the resource root): named
// layers and tags, and the sections other modules read (collisions, input axes).
class ProjectSettings {
 public:
  static constexpr int kLayerCount = 32;

  // Reads the file from the resource roots; false (and defaults) when missing or broken.
  static bool Load();
  // Index of a named layer, -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static const std::vector<std::string>& Tags();
  // A whole section of the file (null when absent).
  static const nlohmann::json& Section(std::string_view name);
};

}  // namespace zr
