#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"

namespace zr {

class Scene;

// A scene object: name, tag, layer, active flag, parent and ordered children, a
// transform and its components. Children are owned by their parent, roots by their
// scene.
class Object {
 public:
  explicit Object(std::string name = "Object");
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return m_name; }
  // Unique among the engine's objects and the same for the object's whole life (0 when
  // made without a running engine).
  std::uint64_t Id() const { return m_id; }
  void SetName(std::string name) { m_name = std::move(name); }
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }
  int Layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }

  bool ActiveSelf() const { return m_active_self; }
  bool ActiveInHierarchy() const { return m_active_in_hierarchy; }
  // Activation runs OnCreate (first time) and OnEnable of every component below
  // before it returns; deactivation runs OnDisable at once.
  void SetActive(bool active);

  Object* Parent() const { return m_parent; }
  Object* Root();
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  Object* Child(int index) const;
  const std::vector<Object*>& Children() const { return m_child_view; }
  // Re-parents, keeping the world pose by default; nullptr makes it a root of its
  // scene. Never re-runs creation hooks.
  void SetParent(Object* parent, bool keep_world_pose = true);
  int SiblingIndex() const;
  // Takes a detached tree as the last child; it activates at once if we are active.
  Object* AddChild(std::unique_ptr<Object> child);
  // "A/B/C" from this object, exact names, inactive children included.
  Object* Find(std::string_view path) const;
  // Names from the scene root down to this object, joined by '/'.
  std::string Path() const;
  bool IsDescendantOf(const Object* ancestor) const;

  Transform& GetTransform() { return m_transform; }
  const Transform& GetTransform() const { return m_transform; }
  Scene* GetScene() const { return m_scene; }

  // Adds a component; on an active object its OnCreate and OnEnable run inside the call.
  Component* AddComponent(std::unique_ptr<Component> component);
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_components) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Depth first in child order, this object first.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !m_active_in_hierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Object* child : m_child_view) {
      if (T* t = child->GetComponentInChildren<T>(include_inactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, include_inactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->m_parent) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  // True from the moment destruction is requested.
  bool IsDestroyed() const { return m_destroy_pending || m_life.Expired(); }
  LifeToken& Life() { return m_life; }
  const LifeToken& Life() const { return m_life; }

  // Pool bookkeeping: the template this copy was made from (none when not pooled).
  const Object* PoolTemplate() const { return m_pool_template; }
  void SetPoolTemplate(const Object* tmpl) { m_pool_template = tmpl; }

 private:
  friend class Scene;
  friend class Engine;
  friend class Component;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !m_active_in_hierarchy) return;
    for (const auto& c : m_components) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (Object* child : m_child_view) child->CollectInChildren<T>(out, include_inactive);
  }

  bool ParentIsLive() const;
  void Activate();
  void Deactivate();
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void SetSceneRecursive(Scene* scene);
  std::unique_ptr<Object> DetachOwned();
  void AdoptChild(std::unique_ptr<Object> child, int index = -1);
  void RebuildChildView();

  std::string m_name;
  std::uint64_t m_id = 0;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_active_self = true;
  bool m_active_in_hierarchy = false;
  bool m_destroy_pending = false;
  Object* m_parent = nullptr;
  Scene* m_scene = nullptr;
  std::vector<std::unique_ptr<Object>> m_children;
  std::vector<Object*> m_child_view;
  std::vector<std::unique_ptr<Component>> m_components;
  Transform m_transform{this};
  LifeToken m_life;
  const Object* m_pool_template = nullptr;
};

}  // namespace zr
