#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/engine_module.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine_scheduler.hpp"
#include "platform/core/scene.hpp"

namespace zr {

class Component;
class Object;

struct ClockState {
  double delta = 0.0;
  double unscaled_delta = 0.0;
  double game_time = 0.0;
  double real_time = 0.0;
  double fixed_accumulator = 0.0;
  float time_scale = 1.0f;
  std::uint64_t frame = 0;
  int target_frame_rate = 60;
  bool in_fixed_step = false;
  bool clamp_next_frame = true;
};

// Builds the open scene for a scene name; false when there is no such scene.
using SceneBuilder = std::function<bool(const std::string& name, Scene& scene)>;

// The running game: scenes, the frame loop, lifecycle bookkeeping and the modules.
// One engine is current at a time (tests make a fresh one per case).
class Engine {
 public:
  static constexpr double kMaxFrameTime = 1.0 / 3.0;
  static constexpr double kMaxFrameTimeAfterLoad = 1.0 / 30.0;
  static constexpr int kMaxStepsPerFrame = 10;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // One frame of `real_dt` seconds of wall time, in the fixed phase order.
  void Tick(double real_dt);
  // Tears every scene down (open scene, then survivors) and shuts the modules down.
  void Shutdown();

  Scene& ActiveScene() { return *m_active_scene; }
  Scene& PersistentScene() { return *m_persistent_scene; }
  Scene& TemplateScene() { return *m_template_scene; }

  // Scene changes happen at the end of the frame; the last request wins.
  void RequestSceneLoad(std::string name);
  // Tears the open scene down and builds `name` now; false (and an empty scene of
  // that name) when the builder does not know it.
  bool LoadSceneNow(const std::string& name);
  void SetSceneBuilder(SceneBuilder builder) { m_scene_builder = std::move(builder); }
  bool HasPendingSceneLoad() const { return m_pending_scene_load; }

  Object* CreateObject(std::string name, Object* parent = nullptr);
  // Puts a detached tree into the open scene (or under `parent`) and activates it
  // there; `place` runs first, so OnEnable sees the final pose.
  Object* Adopt(std::unique_ptr<Object> tree, Object* parent = nullptr, const std::function<void(Object&)>& place = {});
  // Deferred to the end of the frame; contacts stop at once.
  void Destroy(Object* object);
  void Destroy(Component* component);
  // The object's root survives scene loads from now on.
  void DontDestroyOnLoad(Object* object);

  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  // Every active object in the open scene and among the survivors, depth first.
  void ForEachActiveObject(const std::function<void(Object&)>& fn) const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    ForEachActiveObject([&](Object& o) {
      for (T* t : o.template GetComponents<T>()) out.push_back(t);
    });
    return out;
  }

  ClockState& Clock() { return m_clock; }
  RoutineScheduler& Routines() { return m_routines; }

  // A module of type T, created on first use (T must be default-constructible).
  template <class T>
  T& Module() {
    const std::size_t slot = ModuleSlot<T>();
    if (slot >= m_module_slots.size()) m_module_slots.resize(slot + 1, nullptr);
    if (!m_module_slots[slot]) {
      auto module = std::make_unique<T>();
      m_module_slots[slot] = module.get();
      m_modules.push_back(std::move(module));
    }
    return *static_cast<T*>(m_module_slots[slot]);
  }
  template <class T>
  T* FindModule() const {
    const std::size_t slot = ModuleSlot<T>();
    return slot < m_module_slots.size() ? static_cast<T*>(m_module_slots[slot]) : nullptr;
  }

  // Per-type state of engine-wide helpers (singletons), fresh for every engine.
  template <class State>
  State& TypeState(std::type_index key) {
    auto& slot = m_type_states[key];
    if (!slot) slot = std::make_shared<State>();
    return *std::static_pointer_cast<State>(slot);
  }

  std::size_t LiveComponentCount() const { return m_live_count; }
  // Numbers objects in the order they are made, from 1 in every engine.
  std::uint64_t NextObjectId() { return m_next_object_id++; }

 private:
  friend class Object;
  friend class Component;
  friend class Scene;

  static std::size_t NextModuleSlot();
  template <class T>
  static std::size_t ModuleSlot() {
    static const std::size_t slot = NextModuleSlot();
    return slot;
  }

  void RegisterLive(Component& c);
  void UnregisterLive(Component& c);
  void CompactLive();
  void RunStarts();
  void RunFixedSteps();
  template <class Fn>
  void ForEachLiveStarted(Fn&& fn);
  void RunDestroys();
  static void MarkDestroyPending(Object& o);
  void FinishSceneLoad(const std::string& name);
  void DestroyModules();

  ClockState m_clock;
  RoutineScheduler m_routines;
  std::unique_ptr<Scene> m_active_scene;
  std::unique_ptr<Scene> m_persistent_scene;
  std::unique_ptr<Scene> m_template_scene;
  std::vector<Component*> m_live;
  std::size_t m_live_count = 0;
  std::uint64_t m_next_object_id = 1;
  bool m_live_has_holes = false;
  std::vector<Ref<Component>> m_start_queue;
  std::vector<Ref<Object>> m_destroy_objects;
  std::vector<Ref<Component>> m_destroy_components;
  bool m_pending_scene_load = false;
  std::string m_pending_scene_name;
  SceneBuilder m_scene_builder;
  std::vector<std::unique_ptr<EngineModule>> m_modules;
  std::vector<EngineModule*> m_module_slots;
  std::unordered_map<std::type_index, std::shared_ptr<void>> m_type_states;
  Engine* m_previous = nullptr;
  bool m_shut_down = false;
};

}  // namespace zr
