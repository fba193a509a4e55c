#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class SpriteRenderer;

// The lock-on marker of a player (a child of the body with a sprite below it): it
// spins, shrinks and fades in on a newly locked target and follows it.
class TargetAIMtoEnemy : public Component {
  ZR_CLASS(TargetAIMtoEnemy)
 public:
  // The marker's alpha at the end of the appear animation.
  static constexpr float kShownAlpha = 0.7f;

  void OnCreate() override;
  void OnUpdate() override;

  // Starts the appear animation on a new target; the target already shown changes nothing.
  void ShowTarget(Object* target);
  // Hides the marker and forgets the target unless it is hidden already.
  void FastHide();
  // The same, whatever the state.
  void Hide();

  bool IsHidden() const { return m_is_hide; }
  Object* Target() const { return m_target.Get(); }

  static void Describe(Fields<TargetAIMtoEnemy>& f);

 private:
  Routine Appear();

  float m_time_show = 0.8f;
  Vector3 m_scale_big{1.5f, 1.5f, 1.0f};
  Vector3 m_scale_small{0.8f, 0.8f, 1.0f};
  Ref<Object> m_target;
  bool m_is_hide = true;
  Ref<SpriteRenderer> m_sprite;
  RoutineHandle m_appear;
};

}  // namespace zr
