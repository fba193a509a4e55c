/*
 * Loads controllers from JSON and hands the same instance to everyone asking for the same path.
 * Load consults a cache held by the current engine and reads the file only for a path it has not
 * met. A bad clip, default or extra field is reported and passed over; a root or "states" that is
 * not an object rejects the whole controller.
 */
#include "platform/anim/animator_controller.hpp"

#include <memory>
#include <set>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/json_file.hpp"
#include "platform/data/resources.hpp"

namespace zr {
namespace {

struct ControllerCache : EngineModule {
  // Owned through pointers, so the addresses Load hands out stay put as the map grows.
  std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> controllers;
  std::set<std::string, std::less<>> missing;
};

}  // namespace

const AnimationClip* AnimatorController::FindState(std::string_view name) const {
  auto it = m_states.find(name);
  return it == m_states.end() ? nullptr : &it->second;
}

const std::string* AnimatorController::StateName(std::string_view name) const {
  auto it = m_states.find(name);
  // Points at the map's own key, which does not move when other states are added, so it can be
  // kept and compared as an identity.
  return it == m_states.end() ? nullptr : &it->first;
}

bool AnimatorController::Read(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("states") || !j["states"].is_object()) {
    ctx.Error("a controller is {\"default\": \"State\", \"states\": {\"State\": {...}}}");
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() != "default" && it.key() != "states") {
      JsonPathStep step(ctx, it.key());
      ctx.Error("unknown controller field");
    }
  }
  for (auto it = j["states"].begin(); it != j["states"].end(); ++it) {
    JsonPathStep states_step(ctx, "states");
    JsonPathStep step(ctx, it.key());
    AnimationClip clip;
    // A clip that fails to read is left out while the other states still load.
    if (clip.Read(it.value(), ctx)) m_states.emplace(it.key(), std::move(clip));
  }
  if (j.contains("default")) {
    const nlohmann::json& d = j["default"];
    // Must follow the loop above: a default naming a clip that failed to read is refused as well,
    // so a non-empty default has a stored clip.
    if (!d.is_string() || !m_states.count(d.get<std::string>())) {
      JsonPathStep step(ctx, "default");
      ctx.Error("expected the name of one of the states");
    } else {
      m_default_state = d.get<std::string>();
    }
  }
  return true;
}

AnimatorController* AnimatorController::Load(std::string_view path) {
  ControllerCache& cache = Engine::Current().Module<ControllerCache>();
  if (auto it = cache.controllers.find(path); it != cache.controllers.end()) return it->second.get();
  // A failed path is remembered, so asking again neither rereads the file nor repeats the
  // messages.
  if (cache.missing.count(path)) return nullptr;
  const std::string key(path);
  const auto file = Resources::FindFile(path, {".json"});
  std::optional<nlohmann::json> j;
  if (file) j = ReadJsonFile(*file);
  auto controller = std::make_unique<AnimatorController>();
  controller->m_resource_path = key;
  LoadContext ctx(file.value_or(key));
  if (!j || !controller->Read(*j, ctx)) {
    if (!file) Log::Warning("No animation controller at '" + key + "'");
    cache.missing.insert(key);
    return nullptr;
  }
  AnimatorController* raw = controller.get();
  cache.controllers.emplace(key, std::move(controller));
  return raw;
}

}  // namespace zr
