#pragma once

#include "platform/core/component.hpp"
#include "platform/core/per_run.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The level's goal object: its child "Enemy" holds every enemy of the level (placed,
// waiting in a creator, or spawned), so the kill-all goal counts what is under it.
class TargetLevel : public Component {
  ZR_CLASS(TargetLevel)
 public:
  void OnCreate() override;
  void OnDestroy() override;

  // The level's goal; none in a scene without one.
  static TargetLevel* GetTargetLevel() { return m_target_level->Get(); }
  Object* GetEnemyTransform() const { return m_enemy_transform.Get(); }

  static void Describe(Fields<TargetLevel>& f);

 private:
  static inline PerRun<Ref<TargetLevel>, struct TargetLevelTag> m_target_level;
  Ref<Object> m_enemy_transform;
};

}  // namespace zr
