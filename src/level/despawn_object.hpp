#pragma once

#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Object;
class ParticleSystem;

// Lets an effect's own animation return it to the pool, and keeps it drawn the right
// way while attached to a mirrored parent.
class DespawnObject : public Component {
  ZR_CLASS(DespawnObject)
 public:
  // Animation events.
  void Despawn();
  void DespawnAndParentNull();

  void OnLateUpdate() override;

  // Attached effects turn a half turn under a parent mirrored to face left.
  static void KeepUnmirrored(Object& object);
  // The particle system of an effect: the first one below it, or its own.
  static ParticleSystem* ParticleSystemOf(const Object& object, bool in_children);

  static void Describe(Fields<DespawnObject>& f);
};

}  // namespace zr
