/*
 * Returns an effect to the pool through two methods registered by name, and holds the static
 * helpers that the other effect components share.
 */
#include "level/despawn_object.hpp"

#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/render/particle_system.hpp"

namespace zr {

ZR_REGISTER_CLASS(DespawnObject);

void DespawnObject::Describe(Fields<DespawnObject>& f) {
  f.Method("Despawn", &DespawnObject::Despawn);
  f.Method("DespawnAndParentNull", &DespawnObject::DespawnAndParentNull);
}

void DespawnObject::Despawn() { SimplePool::Despawn(GetObject()); }

void DespawnObject::DespawnAndParentNull() {
  Object* object = GetObject();
  object->SetParent(nullptr);
  // The reset lets the object enter the pool at unit local scale, whatever scale it had in use.
  object->GetTransform().SetLocalScale({1, 1, 1});
  SimplePool::Despawn(object);
}

void DespawnObject::OnLateUpdate() { KeepUnmirrored(*GetObject()); }

void DespawnObject::KeepUnmirrored(Object& object) {
  const Object* parent = object.Parent();
  if (!parent) return;
  // The parent's world scale decides: an x of -2 gives -180, an x of 2 gives 0. This overwrites
  // the effect's own local rotation on every call while it has a parent.
  object.GetTransform().SetLocalRotation(parent->GetTransform().LossyScale().x < 0.0f ? -180.0f : 0.0f);
}

ParticleSystem* DespawnObject::ParticleSystemOf(const Object& object, bool in_children) {
  return in_children ? object.GetComponentInChildren<ParticleSystem>(true) : object.GetComponent<ParticleSystem>();
}

}  // namespace zr
