/*
 * Runs a countdown that its owner drives: Begin starts it, Tick takes the time of each frame, and
 * a true result obliges the owner to call ReturnToPool.
 */
#include "weapons/super/ally_lifetime.hpp"

#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/core/component.hpp"
#include "platform/data/simple_pool.hpp"

namespace zr {

void AllyLifetime::Begin(float seconds, Animator* animator, const std::string& appear_state) {
  m_left = seconds;
  m_is_hide = false;
  if (animator) animator->Play(appear_state);
}

bool AllyLifetime::Tick(float delta_time, Animator* animator) {
  if (m_is_hide) return false;
  m_left -= delta_time;
  if (m_left > 0.0f) return false;
  // Set before the animation is looked up, so later ticks leave at once and the end happens a
  // single time until the next Begin.
  m_is_hide = true;
  const AnimatorController* controller = animator ? animator->Controller() : nullptr;
  if (!controller || !controller->States().contains(kHideState)) return true;
  animator->Play(kHideState);
  return false;
}

void AllyLifetime::ReturnToPool(Component& ally) {
  if (!ally.IsActiveAndEnabled()) return;
  SimplePool::Despawn(ally.GetObject());
}

}  // namespace zr
