#pragma once

#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Object;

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

  static void Describe(Fields<DespawnObject>& f);
};

}  // namespace zr
