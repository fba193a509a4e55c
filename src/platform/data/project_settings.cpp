/*
 * Keeps one process-wide copy of ProjectSettings.json and answers layer, tag and section queries
 * from it. The first query loads the file; an explicit Load builds a new state aside and then
 * swaps it in whole. A reference from Section points into that state, so it must not be kept
 * across a Load.
 */
#include "platform/data/project_settings.hpp"

#include "platform/core/log.hpp"
#include "platform/data/json_file.hpp"
#include "platform/data/resources.hpp"

namespace zr {
namespace {

struct Settings {
  std::vector<std::string> layers = std::vector<std::string>(ProjectSettings::kLayerCount);
  std::vector<std::string> tags;
  nlohmann::json raw = nlohmann::json::object();
  bool loaded = false;
};

Settings& State() {
  static Settings s;
  return s;
}

void EnsureLoaded() {
  if (!State().loaded) ProjectSettings::Load();
}

}  // namespace

bool ProjectSettings::Load() {
  Settings fresh;
  // Set before the file is looked for, so a missing or broken file leaves the defaults in force
  // and later queries do not search again.
  fresh.loaded = true;
  fresh.layers[0] = "Default";
  const auto file = Resources::FindFile("ProjectSettings", {".json"});
  bool ok = false;
  if (file) {
    if (auto j = ReadJsonFile(*file)) {
      ok = true;
      fresh.raw = *j;
      const nlohmann::json& layers = fresh.raw.contains("layers") ? fresh.raw["layers"] : nlohmann::json();
      if (layers.is_array()) {
        // Position is the layer index: ["Default", 5, "Water"] names layers 0 and 2 and leaves 1
        // unnamed. Entries from index 32 on are dropped.
        for (std::size_t i = 0; i < layers.size() && i < static_cast<std::size_t>(kLayerCount); ++i) {
          if (layers[i].is_string()) fresh.layers[i] = layers[i].get<std::string>();
        }
      } else if (!layers.is_null()) {
        Log::Error(*file + ": /layers: expected a list of 32 layer names");
      }
      if (fresh.raw.contains("tags") && fresh.raw["tags"].is_array()) {
        for (const auto& t : fresh.raw["tags"]) {
          if (t.is_string()) fresh.tags.push_back(t.get<std::string>());
        }
      }
    }
  } else {
    Log::Warning("ProjectSettings.json not found under the resource roots: only the layer \"Default\" exists");
  }
  State() = std::move(fresh);
  return ok;
}

int ProjectSettings::NameToLayer(std::string_view name) {
  EnsureLoaded();
  // Unnamed layers are stored as empty strings, so an empty name would otherwise match the first
  // of them.
  if (name.empty()) return -1;
  const auto& layers = State().layers;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layers[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string ProjectSettings::LayerToName(int layer) {
  EnsureLoaded();
  if (layer < 0 || layer >= kLayerCount) return {};
  return State().layers[static_cast<std::size_t>(layer)];
}

const std::vector<std::string>& ProjectSettings::Tags() {
  EnsureLoaded();
  return State().tags;
}

const nlohmann::json& ProjectSettings::Section(std::string_view name) {
  EnsureLoaded();
  static const nlohmann::json null_value;
  const auto& raw = State().raw;
  auto it = raw.find(std::string(name));
  return it == raw.end() ? null_value : *it;
}

}  // namespace zr
