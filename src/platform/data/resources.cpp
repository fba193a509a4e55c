/*
 * Turns resource paths into shared templates and assets, searching the roots for the file and
 * remembering both hits and misses. A first request checks the path, builds the object from JSON
 * and stores it; later ones get the same pointer. Loading is recursive, since building a tree or
 * reading a field may ask for further resources, so the cache also has to answer for resources
 * still under way. Each load is bracketed for ResourceUse, which credits what is asked for in
 * between to that resource.
 */
#include "platform/data/resources.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/asset.hpp"
#include "platform/data/class_info.hpp"
#include "platform/data/class_registry.hpp"
#include "platform/data/json_file.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/resource_use.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

// Lives for the whole process, while the cache below belongs to the current engine.
std::vector<std::string>& RootList() {
  static std::vector<std::string> roots;
  return roots;
}

// Loaded resources live as long as the engine: assets are never unloaded in a run.
struct ResourceCache : EngineModule {
  std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
  // Not owned here: the template scene holds the trees.
  std::map<std::string, Object*, std::less<>> templates;
  // Paths that failed once, kept so that a repeated request does no file search and logs nothing
  // again.
  std::set<std::string, std::less<>> missing_assets;
  std::set<std::string, std::less<>> missing_templates;
  // Templates whose trees are being built, used to detect one that reaches itself.
  std::set<std::string, std::less<>> loading;
};

ResourceCache& Cache() { return Engine::Current().Module<ResourceCache>(); }

}  // namespace

void Resources::AddRoot(std::string directory) {
  if (std::find(RootList().begin(), RootList().end(), directory) == RootList().end()) {
    RootList().push_back(std::move(directory));
  }
}

void Resources::ClearRoots() { RootList().clear(); }

const std::vector<std::string>& Resources::Roots() { return RootList(); }

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find(':') != std::string_view::npos) {
    return false;
  }
  for (char c : path) {
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative there and
    // count as control characters.
    if (static_cast<unsigned char>(c) < 0x20) return false;
  }
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view step = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    // Whole steps are compared, so "a/../b" is refused while "a..b" passes.
    if (step == ".." || step == ".") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::string> Resources::FindFile(std::string_view path, std::initializer_list<const char*> extensions) {
  if (!IsSafePath(path)) return std::nullopt;
  for (const std::string& root : RootList()) {
    for (const char* ext : extensions) {
      // Appending keeps dots in the name: "v1.2" becomes "v1.2.json". Roots are the outer loop, so
      // a .txt in the first root wins over a .json in the second.
      fs::path candidate = fs::path(root) / (std::string(path) + ext);
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
  }
  return std::nullopt;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder, std::initializer_list<const char*> extensions) {
  std::set<std::string> found;
  if (!folder.empty() && !IsSafePath(folder)) return {};
  for (const std::string& root : RootList()) {
    const fs::path dir = fs::path(root) / std::string(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (!entry.is_regular_file()) continue;
      const std::string ext = entry.path().extension().string();
      if (std::find_if(extensions.begin(), extensions.end(), [&](const char* e) { return ext == e; }) ==
          extensions.end()) {
        continue;
      }
      const std::string stem = entry.path().stem().string();
      // The set sorts the paths and merges equal ones: with both extensions asked for, "a.json" in
      // one root and "a.png" in another give a single "a".
      found.insert(folder.empty() ? stem : std::string(folder) + "/" + stem);
    }
  }
  return {found.begin(), found.end()};
}

Object* Resources::LoadTemplate(std::string_view path) {
  ResourceCache& cache = Cache();
  if (auto it = cache.templates.find(path); it != cache.templates.end()) {
    // A cached hit is noted too, or a later scene would miss the sprites this template reaches.
    ResourceUse::Get().NoteResource(it->first);
    return it->second;
  }
  if (cache.missing_templates.count(path)) return nullptr;
  const std::string key(path);
  // Answered with null but not marked as missing, since the outer load of the same template is
  // still running and may succeed.
  if (cache.loading.count(key)) {
    Log::Error("Template '" + key + "' contains itself");
    return nullptr;
  }
  const auto file = FindFile(path, {".json"});
  if (!file) {
    Log::Debug("No template at '" + key + "'");
    cache.missing_templates.insert(key);
    return nullptr;
  }
  cache.loading.insert(key);
  ResourceUse::Get().BeginResource(key);
  std::unique_ptr<Object> tree = ObjectBuilder::LoadTemplate(*file);
  ResourceUse::Get().EndResource(key);
  cache.loading.erase(key);
  if (!tree) {
    cache.missing_templates.insert(key);
    return nullptr;
  }
  Object* raw = Engine::Current().TemplateScene().AddRoot(std::move(tree));
  cache.templates.emplace(key, raw);
  return raw;
}

Asset* Resources::LoadAsset(std::string_view path) {
  ResourceCache& cache = Cache();
  if (auto it = cache.assets.find(path); it != cache.assets.end()) {
    ResourceUse::Get().NoteResource(it->first);
    return it->second.get();
  }
  if (cache.missing_assets.count(path)) return nullptr;
  const std::string key(path);
  const auto file = FindFile(path, {".json"});
  auto fail = [&]() -> Asset* {
    cache.missing_assets.insert(key);
    return nullptr;
  };
  if (!file) return fail();
  auto j = ReadJsonFile(*file);
  if (!j) return fail();
  LoadContext ctx(*file);
  // The order counts: operator[] on a mutable JSON object would insert a missing key, and on a
  // list it would throw.
  if (!j->is_object() || !j->contains("class") || !(*j)["class"].is_string()) {
    ctx.Error("an asset is {\"class\": \"AssetClass\", <fields>}");
    return fail();
  }
  const std::string cls = (*j)["class"].get<std::string>();
  const ClassInfo* info = ClassRegistry::Find(cls);
  if (!info || !info->make_asset) {
    JsonPathStep step(ctx, "class");
    ctx.Error("unknown asset class \"" + cls + "\"");
    return fail();
  }
  std::unique_ptr<Asset> asset = info->make_asset();
  asset->m_resource_path = key;
  // Stored before its fields are read, so an asset may refer to itself.
  Asset* raw = asset.get();
  cache.assets.emplace(key, std::move(asset));
  void* target = info->from_asset(raw);
  ResourceUse::Get().BeginResource(key);
  for (auto it = j->begin(); it != j->end(); ++it) {
    if (it.key() == "class") continue;
    JsonPathStep step(ctx, it.key());
    const FieldInfo* f = info->FindField(it.key());
    if (!f) {
      // An unknown field is logged and skipped; the asset keeps its other fields and stays cached.
      ctx.Error("unknown field of " + cls);
      continue;
    }
    f->read(target, it.value(), ctx);
  }
  ResourceUse::Get().EndResource(key);
  return raw;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto file = FindFile(path, {".json", ".txt"});
  if (!file) return std::nullopt;
  // Text is not cached, so each call reads the file again.
  return ReadTextFile(*file);
}

Asset* LoadAssetErased(std::string_view path) { return Resources::LoadAsset(path); }

Object* LoadTemplateErased(std::string_view path) { return Resources::LoadTemplate(path); }

}  // namespace zr
