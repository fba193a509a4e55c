/*
 * Maintains a tree of owned objects and turns changes in it into component callbacks. An object is
 * live when its own flag is set and its parent, or for a root its scene, is live; activation and
 * deactivation follow that rule, handling an object's components before its children. m_children
 * owns the children and m_child_view mirrors it as raw pointers, so the view is rebuilt after a
 * child is attached or detached. Callbacks may change the tree midway, hence the copied child
 * lists and repeated checks.
 */
#include "platform/core/object.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"

namespace zr {

Object::Object(std::string name)
    : m_name(std::move(name)), m_id(Engine::HasCurrent() ? Engine::Current().NextObjectId() : 0) {}

Object::~Object() {
  // Children first, then components; every reference to them reads as none from now on.
  m_children.clear();
  // All tokens expire before the first component is freed, so a component's destructor that
  // follows a Ref to a sibling reads none.
  for (auto& c : m_components) c->m_life.Expire();
  m_components.clear();
  m_life.Expire();
}

Object* Object::Root() {
  Object* o = this;
  while (o->m_parent) o = o->m_parent;
  return o;
}

Object* Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return m_child_view[static_cast<std::size_t>(index)];
}

// Needs a parent or a scene, since a root is looked up among its scene's roots. Gives -1 if the
// list does not hold this object.
int Object::SiblingIndex() const {
  const std::vector<Object*>& siblings = m_parent ? m_parent->m_child_view : m_scene->Roots();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

// Consumes one step per pass: "../B" moves to the parent, then to its child B. An empty path
// returns this object, and empty steps stay in place, so "/A" equals "A". The first child with a
// matching name wins without backtracking: if only the second of two children named A has a B,
// "A/B" finds nothing.
Object* Object::Find(std::string_view path) const {
  const Object* o = this;
  while (!path.empty() && o) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const Object* next = nullptr;
    if (step == "..") {
      next = o->m_parent;
    } else if (step == "." || step.empty()) {
      next = o;
    } else {
      for (Object* child : o->m_child_view) {
        if (child->m_name == step) {
          next = child;
          break;
        }
      }
    }
    o = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(o);
}

std::string Object::Path() const {
  if (!m_parent) return m_name;
  return m_parent->Path() + "/" + m_name;
}

// An object counts as its own descendant.
bool Object::IsDescendantOf(const Object* ancestor) const {
  for (const Object* o = this; o; o = o->m_parent) {
    if (o == ancestor) return true;
  }
  return false;
}

bool Object::ParentIsLive() const {
  if (m_parent) return m_parent->m_active_in_hierarchy;
  return m_scene && m_scene->IsLive();
}

void Object::SetActive(bool active) {
  if (m_active_self == active) return;
  // The flag is kept even under an inactive parent, whose later activation reads it to decide
  // whether to include this object.
  m_active_self = active;
  if (m_destroy_pending) return;
  if (active) {
    if (ParentIsLive()) Activate();
  } else if (m_active_in_hierarchy) {
    Deactivate();
  }
}

void Object::EnableComponent(Component& c) {
  if (c.m_live || c.m_destroy_pending) return;
  // Set before OnEnable, so a nested call for the same component returns at once instead of
  // enabling it twice.
  c.m_live = true;
  Engine::Current().RegisterLive(c);
  c.OnEnable();
}

void Object::DisableComponent(Component& c) {
  if (!c.m_live) return;
  c.m_live = false;
  Engine::Current().UnregisterLive(c);
  // Routines end before OnDisable, so the callback already finds them stopped.
  Engine::Current().Routines().StopAll(c);
  c.OnDisable();
}

void Object::Activate() {
  if (m_active_in_hierarchy) return;
  m_active_in_hierarchy = true;
  const Ref<Object> self(this);
  // Indexed with the size read anew, because a callback may add components and reallocate the
  // vector. One added that way was already handled by AddComponent, and the m_created and m_live
  // flags keep it from running twice.
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    Component* c = m_components[i].get();
    if (c->m_destroy_pending) continue;
    if (!c->m_created) {
      c->m_created = true;
      c->OnCreate();
    }
    // An earlier callback may have deactivated us or disabled this component.
    if (!self || !m_active_in_hierarchy) return;
    if (c->m_enabled) EnableComponent(*c);
    if (!self || !m_active_in_hierarchy) return;
  }
  std::vector<Ref<Object>> children(m_child_view.begin(), m_child_view.end());
  for (const Ref<Object>& child : children) {
    if (!m_active_in_hierarchy) return;
    Object* ch = child.Get();
    if (ch && ch->m_parent == this && ch->m_active_self && !ch->m_destroy_pending) ch->Activate();
  }
}

void Object::Deactivate() {
  if (!m_active_in_hierarchy) return;
  // Cleared before any callback, which also makes an Activate of this object still on the call
  // stack stop at its next check.
  m_active_in_hierarchy = false;
  for (std::size_t i = 0; i < m_components.size(); ++i) DisableComponent(*m_components[i]);
  std::vector<Ref<Object>> children(m_child_view.begin(), m_child_view.end());
  for (const Ref<Object>& child : children) {
    Object* ch = child.Get();
    if (ch && ch->m_parent == this) ch->Deactivate();
  }
}

void Object::SetSceneRecursive(Scene* scene) {
  m_scene = scene;
  for (auto& ch : m_children) ch->SetSceneRecursive(scene);
}

void Object::RebuildChildView() {
  m_child_view.clear();
  for (auto& ch : m_children) m_child_view.push_back(ch.get());
}

// Leaves the object without an owner but its pointer; the caller must place it again. Gives null
// when there is neither a parent nor a scene to take it from.
std::unique_ptr<Object> Object::DetachOwned() {
  if (m_parent) {
    auto& siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == this; });
    std::unique_ptr<Object> owned = std::move(*it);
    siblings.erase(it);
    m_parent->RebuildChildView();
    m_parent = nullptr;
    return owned;
  }
  return m_scene ? m_scene->TakeRoot(this) : nullptr;
}

// Only links the child and runs no callbacks. With 3 children, index 0 to 3 inserts at that place,
// while -1 or 4 appends.
void Object::AdoptChild(std::unique_ptr<Object> child, int index) {
  Object* raw = child.get();
  raw->m_parent = this;
  raw->SetSceneRecursive(m_scene);
  if (index < 0 || index > ChildCount()) {
    m_children.push_back(std::move(child));
  } else {
    m_children.insert(m_children.begin() + index, std::move(child));
  }
  RebuildChildView();
}

Object* Object::AddChild(std::unique_ptr<Object> child) {
  Object* raw = child.get();
  AdoptChild(std::move(child));
  raw->m_transform.MarkDirty();
  if (raw->m_active_self && m_active_in_hierarchy) raw->Activate();
  return raw;
}

void Object::SetParent(Object* parent, bool keep_world_pose) {
  // Refusing a descendant as parent prevents a cycle in which the objects would own each other.
  if (parent == m_parent || parent == this || (parent && parent->IsDescendantOf(this))) return;
  // Read before detaching, while the old parent still defines the world pose.
  const Vector3 world_pos = m_transform.Position();
  const float world_rot = m_transform.Rotation();
  const Vector3 world_scale = m_transform.LossyScale();
  Scene* scene = m_scene;
  std::unique_ptr<Object> owned = DetachOwned();
  if (!owned) return;
  if (parent) {
    parent->AdoptChild(std::move(owned));
  } else {
    (scene ? scene : &Engine::Current().ActiveScene())->InsertRoot(std::move(owned));
  }
  if (keep_world_pose) {
    // Scale keeps its world magnitude relative to the new parent's scale.
    Vector3 s = world_scale;
    if (m_parent) {
      const Vector3 ps = m_parent->m_transform.LossyScale();
      // World scale 6 under a parent scale of 3 becomes local 2. An axis where the parent's scale
      // is 0 keeps the world value to avoid dividing by zero.
      s = {ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z};
    }
    m_transform.SetLocalScale(s);
    m_transform.SetPosition(world_pos);
    m_transform.SetRotation(world_rot);
  } else {
    m_transform.MarkDirty();
  }
  // The new place decides whether we are live.
  const bool should_be_active = m_active_self && ParentIsLive();
  // Moving from one live place to another matches neither branch, so no callbacks run.
  if (should_be_active && !m_active_in_hierarchy) {
    Activate();
  } else if (!should_be_active && m_active_in_hierarchy) {
    Deactivate();
  }
}

Component* Object::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->m_object = this;
  m_components.push_back(std::move(component));
  if (m_active_in_hierarchy) {
    // Set before OnCreate: if that callback switches the object off and on, Activate meets this
    // component and must not create it again.
    raw->m_created = true;
    const Ref<Component> alive(raw);
    raw->OnCreate();
    if (alive && m_active_in_hierarchy && raw->m_enabled) EnableComponent(*raw);
  }
  return raw;
}

}  // namespace zr
