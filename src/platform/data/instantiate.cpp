/*
 * Copies an object tree in two passes that share a CloneMap. The first pass builds the objects and
 * components and records each source with its copy; the second copies the field values and hands
 * the map to every field's copy function. The order matters, because a field may refer to
 * something later in the tree whose copy must already be in the map. Instantiate then passes the
 * finished tree to the current Engine.
 */
#include "platform/data/instantiate.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"

namespace zr {
namespace {

std::unique_ptr<Object> CloneStructure(const Object& src, CloneMap& map) {
  auto copy = std::make_unique<Object>(src.Name());
  copy->SetTag(src.Tag());
  copy->SetLayer(src.Layer());
  copy->SetActive(src.ActiveSelf());
  const Transform& st = src.GetTransform();
  Transform& ct = copy->GetTransform();
  ct.SetLocalPosition(st.LocalPosition());
  ct.SetLocalEulerAngles(st.LocalEulerAngles());
  ct.SetLocalScale(st.LocalScale());
  // The map keeps raw pointers. They outlast the moves that follow, since moving a unique_ptr
  // leaves the object at its address.
  map.objects[&src] = copy.get();
  for (const auto& c : src.Components()) {
    if (c->IsDestroyed()) continue;
    const ClassInfo& info = c->Class();
    if (!info.make_component) {
      Log::Error("Cannot copy component " + info.name + " of '" + src.Name() + "': it has no factory");
      continue;
    }
    std::unique_ptr<Component> cc = info.make_component();
    cc->SetEnabled(c->Enabled());
    map.components[c.get()] = cc.get();
    copy->AddComponent(std::move(cc));
  }
  for (Object* child : src.Children()) {
    if (!child->IsDestroyed()) copy->AddChild(CloneStructure(*child, map));
  }
  return copy;
}

void CopyFields(const Object& src, CloneMap& map) {
  for (const auto& c : src.Components()) {
    auto it = map.components.find(c.get());
    // Destroyed components, those without a factory and whatever lies below a destroyed child
    // never entered the map, so they are passed over here.
    if (it == map.components.end()) continue;
    const ClassInfo& info = c->Class();
    const void* from = info.from_component(const_cast<Component*>(c.get()));
    void* to = info.from_component(it->second);
    for (const FieldInfo& f : info.fields) f.copy(from, to, map);
  }
  for (Object* child : src.Children()) CopyFields(*child, map);
}

}  // namespace

std::unique_ptr<Object> CloneTree(const Object& original, CloneMap& map) {
  std::unique_ptr<Object> copy = CloneStructure(original, map);
  CopyFields(original, map);
  return copy;
}

Object* Instantiate(const Object& original, Object* parent) {
  CloneMap map;
  return Engine::Current().Adopt(CloneTree(original, map), parent);
}

Object* Instantiate(const Object& original, Vector3 position, float rotation, Object* parent) {
  CloneMap map;
  return Engine::Current().Adopt(CloneTree(original, map), parent, [&](Object& o) {
    o.GetTransform().SetPosition(position);
    o.GetTransform().SetRotation(rotation);
  });
}

}  // namespace zr
