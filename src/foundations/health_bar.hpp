#pragma once

#include "foundations/damageable.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace zr {

// The gauge of a Damageable above it: a sprite on this object, hidden at full health,
// otherwise shown upright (facing the side-view camera, whatever its parent's
// rotation) and filled by the share of health left.
class HealthBar : public Component {
  ZR_CLASS(HealthBar)
 public:
  void OnCreate() override;
  void OnLateUpdate() override;

  static void Describe(Fields<HealthBar>&) {}

 private:
  Ref<Damageable> m_damageable;
  Ref<SpriteRenderer> m_renderer;
};

}  // namespace zr
