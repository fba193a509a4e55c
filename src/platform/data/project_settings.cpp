/*
 * Keeps one parsed settings file in process-wide state and answers layer, tag and section lookups
 * from it. A load builds a complete new state and swaps it in, and a lookup made before the first
 * load starts that load itself. The load counter ties this to the typed cache in the header: once
 * the count moves, the next typed read goes through the section reader again. Section hands out a
 * reference into the state, so a reference to a found section dangles after a later load.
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
  // The file read, empty when there was none or it did not parse.
  std::string file;
  std::uint64_t generation = 0;
};

Settings& State() {
  static Settings s;
  return s;
}

// A failed load raises the generation as well, so a missing file is looked for once and not again
// at each lookup.
void EnsureLoaded() {
  if (State().generation == 0) ProjectSettings::Load();
}

constexpr std::size_t kAnyCount = static_cast<std::size_t>(-1);

// A list of names (layers, tags) into `out`, slot by slot.
void ReadNames(const nlohmann::json& settings, const char* key, std::size_t max, std::vector<std::string>& out,
               LoadContext& ctx) {
  auto it = settings.find(key);
  if (it == settings.end()) return;
  JsonPathStep step(ctx, key);
  // A list that is too long is refused whole: 33 layer names against the limit of 32 log an error
  // and leave just the "Default" that Load put in slot 0.
  if (!it->is_array() || it->size() > max) {
    return ctx.Error(max == kAnyCount ? "expected a list of names"
                                      : "expected a list of at most " + std::to_string(max) + " names");
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    JsonPathStep at(ctx, i);
    std::string name;
    ReadField((*it)[i], name, ctx);
    // Layers come in with 32 slots, so names overwrite by index and the rest stay empty; tags come
    // in empty, so each name is appended.
    if (i < out.size()) {
      out[i] = name;
    } else {
      out.push_back(name);
    }
  }
}

}  // namespace

bool ProjectSettings::Load() {
  Settings fresh;
  fresh.generation = State().generation + 1;
  fresh.layers[0] = "Default";
  const auto file = Resources::FindFile("ProjectSettings", {".json"});
  bool ok = false;
  if (file) {
    if (auto j = ReadJsonFile(*file)) {
      LoadContext ctx(*file);
      if (j->is_object()) {
        ok = true;
        fresh.raw = std::move(*j);
        fresh.file = *file;
        ReadNames(fresh.raw, "layers", kLayerCount, fresh.layers, ctx);
        if (fresh.layers[0].empty()) fresh.layers[0] = "Default";
        ReadNames(fresh.raw, "tags", kAnyCount, fresh.tags, ctx);
      } else {
        ctx.Error("expected an object of sections; every section takes its defaults");
      }
    }
  } else {
    Log::Warning("ProjectSettings.json not found under the resource roots: only the layer \"Default\" exists");
  }
  State() = std::move(fresh);
  return ok;
}

std::uint64_t ProjectSettings::Generation() {
  EnsureLoaded();
  return State().generation;
}

void ProjectSettings::ReadSection(std::string_view name,
                                  const std::function<void(const nlohmann::json&, LoadContext&)>& read) {
  EnsureLoaded();
  const Settings& state = State();
  // No file, or one that did not parse: that was said once at the load.
  if (state.file.empty()) return;
  LoadContext ctx(state.file);
  JsonPathStep step(ctx, name);
  auto it = state.raw.find(std::string(name));
  if (it == state.raw.end()) return ctx.Error("missing section; the defaults hold");
  read(*it, ctx);
}

int ProjectSettings::NameToLayer(std::string_view name) {
  EnsureLoaded();
  // Unnamed slots hold empty strings, so without this test an empty name would match the first of
  // them.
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
