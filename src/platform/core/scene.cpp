/*
 * Keeps a scene's roots in two lists: one owns the objects, the other is a raw-pointer view handed
 * to callers. InsertRoot, TakeRoot and DestroyAll each rebuild the view after changing the owners,
 * so both hold the same objects in the same order. Activation is a separate step after insertion
 * and happens only in a live scene.
 */
#include "platform/core/scene.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"

namespace zr {

Scene::Scene(std::string name, bool live) : m_name(std::move(name)), m_live(live) {}

// The engine tears scenes down with their hooks; by now only the memory is left.
Scene::~Scene() { m_roots.clear(); }

void Scene::RebuildView() {
  m_root_view.clear();
  for (auto& r : m_roots) m_root_view.push_back(r.get());
}

void Scene::InsertRoot(std::unique_ptr<Object> root) {
  root->m_parent = nullptr;
  root->SetSceneRecursive(this);
  m_roots.push_back(std::move(root));
  RebuildView();
}

std::unique_ptr<Object> Scene::TakeRoot(Object* root) {
  auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](const auto& r) { return r.get() == root; });
  if (it == m_roots.end()) return nullptr;
  // Ownership moves out before the erase, which would otherwise delete the object.
  std::unique_ptr<Object> owned = std::move(*it);
  m_roots.erase(it);
  RebuildView();
  return owned;
}

Object* Scene::AddRoot(std::unique_ptr<Object> root) {
  Object* raw = root.get();
  InsertRoot(std::move(root));
  if (m_live && raw->ActiveSelf()) raw->Activate();
  return raw;
}

void Scene::AddRoots(std::vector<std::unique_ptr<Object>> roots) {
  std::vector<Ref<Object>> added;
  for (auto& r : roots) {
    added.emplace_back(r.get());
    InsertRoot(std::move(r));
  }
  if (!m_live) return;
  for (const Ref<Object>& r : added) {
    Object* o = r.Get();
    // Activating an earlier root may destroy, activate, reparent or move this one, so its state is
    // checked again just before its turn.
    if (o && o->ActiveSelf() && !o->ActiveInHierarchy() && o->GetScene() == this && !o->Parent()) o->Activate();
  }
}

Object* Scene::CreateRoot(std::string name) { return AddRoot(std::make_unique<Object>(std::move(name))); }

Object* Scene::FindRoot(std::string_view name) const {
  for (Object* r : m_root_view) {
    if (r->Name() == name) return r;
  }
  return nullptr;
}

Object* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  Object* root = FindRoot(path.substr(0, slash));
  // Without a slash, substr took the whole path and the root is the answer. "A/B/C" finds root "A"
  // and hands "B/C" to it.
  if (!root || slash == std::string_view::npos) return root;
  return root->Find(path.substr(slash + 1));
}

void Scene::DestroyAll() {
  // Disable everything first, then destroy, so OnDestroy sees a quiet scene.
  const std::vector<Object*> roots = m_root_view;
  // Both loops walk a copy, because adding or taking a root meanwhile would rebuild m_root_view
  // under the iteration.
  for (Object* r : roots) {
    if (r->ActiveInHierarchy()) r->Deactivate();
  }
  for (Object* r : roots) Engine::Current().Destroy(r);
  Engine& engine = Engine::Current();
  engine.RunDestroys();
  m_roots.clear();
  RebuildView();
}

}  // namespace zr
