/*
 * Runs the game frame by frame: Tick advances the clock, takes modules, components and routines
 * through fixed phases, and leaves queued deletions and scene changes for the end. RegisterLive
 * puts a component in m_live and, if it has not started, in m_start_queue for the next RunStarts;
 * only started ones get the frame hooks. Destroy marks and queues, and RunDestroys later calls the
 * hooks and deletes. Hooks can call back into the engine at any point, so a queue is swapped out
 * before it is walked, and what the hooks add waits for the next round.
 */
#include "platform/core/engine.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "platform/core/component.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"

namespace zr {
namespace {
// Engines nest: each constructor saves the engine that was current and its destructor puts that
// one back, so they must be destroyed in reverse order of creation.
Engine* g_current = nullptr;
}

// Slot numbers belong to the process, not to one engine, so m_module_slots can hold null gaps for
// types this engine has not made.
std::size_t Engine::NextModuleSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Engine::Engine()
    : m_active_scene(std::make_unique<Scene>("", true)),
      m_persistent_scene(std::make_unique<Scene>("DontDestroyOnLoad", true)),
      m_template_scene(std::make_unique<Scene>("Templates", false)),
      m_previous(g_current) {
  g_current = this;
}

// Shutdown comes first, while the modules still exist for the components' teardown hooks to use.
// g_current is put back last, so those hooks and the module destructors still reach this engine
// through Current().
Engine::~Engine() {
  Shutdown();
  m_template_scene->DestroyAll();
  DestroyModules();
  g_current = m_previous;
}

void Engine::DestroyModules() {
  // Modules go in reverse order of creation: later ones may lean on earlier ones. Each
  // leaves the engine (its slot and its bus listeners) before it is destroyed, so no
  // destructor after it can reach it; a module made meanwhile is destroyed in turn.
  while (!m_modules.empty()) {
    std::unique_ptr<EngineModule> module = std::move(m_modules.back());
    m_modules.pop_back();
    std::replace(m_module_slots.begin(), m_module_slots.end(), module.get(), static_cast<EngineModule*>(nullptr));
    Messenger::RemoveListenersOf(dynamic_cast<const void*>(module.get()));
    module.reset();
  }
  m_module_slots.clear();
}

Engine& Engine::Current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::Shutdown() {
  if (m_shut_down) return;
  m_shut_down = true;
  m_active_scene->DestroyAll();
  m_persistent_scene->DestroyAll();
  // By index, because a hook may create a module through Module(), which can reallocate m_modules;
  // the newcomer is then reached in the same loop.
  for (std::size_t i = 0; i < m_modules.size(); ++i) m_modules[i]->OnShutdown();
}

void Engine::RegisterLive(Component& c) {
  c.m_live_slot = static_cast<int>(m_live.size());
  m_live.push_back(&c);
  ++m_live_count;
  if (!c.m_started) m_start_queue.emplace_back(&c);
}

void Engine::UnregisterLive(Component& c) {
  if (c.m_live_slot >= 0 && static_cast<std::size_t>(c.m_live_slot) < m_live.size() &&
      m_live[static_cast<std::size_t>(c.m_live_slot)] == &c) {
    // The entry is nulled, not erased, so the indexes of a running ForEachLiveStarted hold;
    // CompactLive closes the gap later.
    m_live[static_cast<std::size_t>(c.m_live_slot)] = nullptr;
    m_live_has_holes = true;
    --m_live_count;
  }
  c.m_live_slot = -1;
}

// Turns [A, null, C] into [A, C] and C's slot from 2 into 1. It must not run during a pass over
// m_live, whose saved count would then overrun the shorter list.
void Engine::CompactLive() {
  if (!m_live_has_holes) return;
  std::size_t w = 0;
  for (std::size_t r = 0; r < m_live.size(); ++r) {
    if (Component* c = m_live[r]) {
      c->m_live_slot = static_cast<int>(w);
      m_live[w++] = c;
    }
  }
  m_live.resize(w);
  m_live_has_holes = false;
}

template <class Fn>
void Engine::ForEachLiveStarted(Fn&& fn) {
  // Components enabled during the pass wait for their OnStart in the next frame.
  const std::size_t count = m_live.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = m_live[i];
    if (c && c->m_started) fn(*c);
  }
}

void Engine::RunStarts() {
  std::vector<Ref<Component>> queue;
  queue.swap(m_start_queue);
  for (const Ref<Component>& ref : queue) {
    Component* c = ref.Get();
    // A component disabled while queued is dropped here and queued again when it is next
    // registered. One queued twice starts once, since m_started is set before the hook.
    if (c && c->m_live && !c->m_started) {
      c->m_started = true;
      c->OnStart();
    }
  }
}

void Engine::RunFixedSteps() {
  m_clock.fixed_accumulator += m_clock.delta;
  int steps = 0;
  const double step = Time::kFixedDeltaTime;
  // With 2.5 steps accumulated, two run and half a step carries over to the next frame. The 1e-9
  // lets a sum that rounding left just short of a step still count.
  while (m_clock.fixed_accumulator + 1e-9 >= step) {
    if (steps == kMaxStepsPerFrame) {
      // Drop the rest rather than spiral after a long frame.
      m_clock.fixed_accumulator = 0.0;
      break;
    }
    m_clock.fixed_accumulator -= step;
    ++steps;
    m_clock.in_fixed_step = true;
    ForEachLiveStarted([](Component& c) { c.OnFixedUpdate(); });
    for (std::size_t i = 0; i < m_modules.size(); ++i) m_modules[i]->OnFixedStep(Time::kFixedDeltaTime);
    m_clock.in_fixed_step = false;
  }
}

void Engine::Tick(double real_dt) {
  ClockState& c = m_clock;
  // A negative time becomes 0 and 2 s becomes 1/3 s; in the first frame after a load, 0.2 s
  // becomes 1/30 s.
  double dt = std::clamp(real_dt, 0.0, kMaxFrameTime);
  if (c.clamp_next_frame) {
    dt = std::min(dt, kMaxFrameTimeAfterLoad);
    c.clamp_next_frame = false;
  }
  ++c.frame;
  c.unscaled_delta = dt;
  c.delta = dt * c.time_scale;
  c.real_time += c.unscaled_delta;
  c.game_time += c.delta;
  m_routines.BeginFrame(c.frame);

  for (std::size_t i = 0; i < m_modules.size(); ++i) m_modules[i]->OnInput();
  // Runs before the fixed steps so that components enabled in the last frame get their fixed and
  // normal updates in this one.
  RunStarts();
  RunFixedSteps();
  const float fdt = static_cast<float>(c.delta);
  for (std::size_t i = 0; i < m_modules.size(); ++i) m_modules[i]->OnNavigation(fdt);
  ForEachLiveStarted([](Component& comp) { comp.OnUpdate(); });
  m_routines.Resume(c.delta, c.unscaled_delta);
  for (std::size_t i = 0; i < m_modules.size(); ++i) m_modules[i]->OnAnimation(fdt);
  for (std::size_t i = 0; i < m_modules.size(); ++i) m_modules[i]->OnEffects(fdt);
  ForEachLiveStarted([](Component& comp) { comp.OnLateUpdate(); });
  for (std::size_t i = 0; i < m_modules.size(); ++i) m_modules[i]->OnLayout();
  RunDestroys();
  if (m_pending_scene_load) {
    m_pending_scene_load = false;
    LoadSceneNow(m_pending_scene_name);
  }
  CompactLive();
  for (std::size_t i = 0; i < m_modules.size(); ++i) m_modules[i]->OnRender();
}

void Engine::RequestSceneLoad(std::string name) {
  m_pending_scene_load = true;
  m_pending_scene_name = std::move(name);
}

// A failed build still goes through FinishSceneLoad, so modules get OnSceneLoaded and OnSceneReady
// either way. Call it only between passes, since it compacts m_live; component hooks should use
// RequestSceneLoad.
bool Engine::LoadSceneNow(const std::string& name) {
  m_active_scene->DestroyAll();
  CompactLive();
  for (std::size_t i = 0; i < m_modules.size(); ++i) m_modules[i]->OnSceneUnloaded();
  m_active_scene->SetName(name);
  bool ok = false;
  if (m_scene_builder) {
    ok = m_scene_builder(name, *m_active_scene);
  }
  if (ok) {
    Log::Info("Scene '" + name + "' loaded");
  } else {
    Log::Error("Scene '" + name + "' could not be loaded");
  }
  FinishSceneLoad(name);
  return ok;
}

void Engine::FinishSceneLoad(const std::string& name) {
  m_active_scene->SetName(name);
  // Two loops, so that every module has handled OnSceneLoaded before any gets OnSceneReady.
  for (std::size_t i = 0; i < m_modules.size(); ++i) m_modules[i]->OnSceneLoaded();
  for (std::size_t i = 0; i < m_modules.size(); ++i) m_modules[i]->OnSceneReady();
  // A slow load must not reach the first frame's times.
  m_clock.clamp_next_frame = true;
}

Object* Engine::CreateObject(std::string name, Object* parent) {
  return Adopt(std::make_unique<Object>(std::move(name)), parent);
}

Object* Engine::Adopt(std::unique_ptr<Object> tree, Object* parent, const std::function<void(Object&)>& place) {
  Object* raw = tree.get();
  if (parent) {
    parent->AdoptChild(std::move(tree));
  } else {
    m_active_scene->InsertRoot(std::move(tree));
  }
  raw->m_transform.MarkDirty();
  if (place) place(*raw);
  if (raw->m_active_self && raw->ParentIsLive()) raw->Activate();
  return raw;
}

void Engine::MarkDestroyPending(Object& o) {
  o.m_destroy_pending = true;
  for (auto& c : o.m_components) c->m_destroy_pending = true;
  for (Object* ch : o.m_child_view) MarkDestroyPending(*ch);
}

void Engine::Destroy(Object* object) {
  // A child of an object already pending carries the flag too, so it gets no entry of its own and
  // goes with its parent.
  if (!object || object->m_destroy_pending) return;
  m_destroy_objects.emplace_back(object);
  // The whole subtree reads as going at once, so contacts on a child's collider stop
  // in this frame too.
  MarkDestroyPending(*object);
}

void Engine::Destroy(Component* component) {
  if (!component || component->m_destroy_pending) return;
  component->m_destroy_pending = true;
  m_destroy_components.emplace_back(component);
}

namespace {

void RunDestroyHooks(Object& o) {
  for (const auto& c : o.Components()) {
    if (c->IsCreated()) c->OnDestroy();
  }
  const std::vector<Object*> children = o.Children();
  for (Object* ch : children) RunDestroyHooks(*ch);
}

}  // namespace

void Engine::RunDestroys() {
  // Destroys may request more destroys; run until none are left.
  while (!m_destroy_components.empty() || !m_destroy_objects.empty()) {
    std::vector<Ref<Component>> comps;
    comps.swap(m_destroy_components);
    for (const Ref<Component>& ref : comps) {
      Component* c = ref.Get();
      if (!c) continue;
      Object* owner = c->m_object;
      owner->DisableComponent(*c);
      m_routines.StopAll(*c);
      if (c->m_created) c->OnDestroy();
      auto& list = owner->m_components;
      // Looked up only after OnDestroy, which may have changed the list.
      auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
      if (it != list.end()) {
        (*it)->m_life.Expire();
        list.erase(it);
      }
    }
    std::vector<Ref<Object>> objs;
    objs.swap(m_destroy_objects);
    for (const Ref<Object>& ref : objs) {
      Object* o = ref.Get();
      if (!o) continue;
      // Marks again to catch objects added to the tree since Destroy was called.
      MarkDestroyPending(*o);
      o->Deactivate();
      RunDestroyHooks(*o);
      // Deleting expires every token below, so pools and references see it gone.
      o->DetachOwned().reset();
    }
  }
}

// Moves the whole root tree, even when `object` is a deep child. A root already persistent, or in
// no scene, is left as it is.
void Engine::DontDestroyOnLoad(Object* object) {
  if (!object) return;
  Object* root = object->Root();
  if (root->m_scene == m_persistent_scene.get()) return;
  Scene* from = root->m_scene;
  if (!from) return;
  std::unique_ptr<Object> owned = from->TakeRoot(root);
  if (owned) m_persistent_scene->InsertRoot(std::move(owned));
}

namespace {
// An inactive object hides its whole subtree. Children are read after fn, so fn must not delete
// `o` directly; Engine::Destroy only queues it.
void VisitActive(Object& o, const std::function<void(Object&)>& fn) {
  if (!o.ActiveInHierarchy()) return;
  fn(o);
  const std::vector<Object*> children = o.Children();
  for (Object* ch : children) VisitActive(*ch, fn);
}
}  // namespace

void Engine::ForEachActiveObject(const std::function<void(Object&)>& fn) const {
  for (const Scene* s : {m_active_scene.get(), m_persistent_scene.get()}) {
    const std::vector<Object*> roots = s->Roots();
    for (Object* r : roots) VisitActive(*r, fn);
  }
}

// The walk cannot stop early, so later matches are ignored; objects of the open scene win over
// survivors.
Object* Engine::FindWithTag(std::string_view tag) const {
  Object* found = nullptr;
  ForEachActiveObject([&](Object& o) {
    if (!found && o.CompareTag(tag)) found = &o;
  });
  return found;
}

std::vector<Object*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  ForEachActiveObject([&](Object& o) {
    if (o.CompareTag(tag)) out.push_back(&o);
  });
  return out;
}

}  // namespace zr
