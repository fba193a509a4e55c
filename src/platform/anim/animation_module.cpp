/*
 * Advances the enabled animators through raw pointers it does not own; each animator stores its
 * slot, so Remove needs no search. Remove leaves a null hole that Compact closes after the pass,
 * since shifting entries during it would make the loop skip animators.
 */
#include "platform/anim/animation_module.hpp"

#include "platform/anim/animator.hpp"

namespace zr {

void AnimationModule::Add(Animator& animator) {
  if (animator.m_module_slot >= 0) return;
  animator.m_module_slot = static_cast<int>(m_animators.size());
  m_animators.push_back(&animator);
  ++m_count;
}

void AnimationModule::Remove(Animator& animator) {
  const int slot = animator.m_module_slot;
  if (slot < 0) return;
  m_animators[static_cast<std::size_t>(slot)] = nullptr;
  animator.m_module_slot = -1;
  m_has_holes = true;
  --m_count;
}

void AnimationModule::OnAnimation(float dt) {
  // Events may enable or disable animators: removals leave holes, additions wait.
  const std::size_t count = m_animators.size();
  // Indexing stays valid when an Add during Advance reallocates the vector.
  for (std::size_t i = 0; i < count; ++i) {
    if (Animator* a = m_animators[i]) a->Advance(dt);
  }
  Compact();
}

void AnimationModule::Compact() {
  if (!m_has_holes) return;
  std::size_t w = 0;
  for (Animator* a : m_animators) {
    if (!a) continue;
    // The slot must follow the move: in [A, null, C], C goes from slot 2 to 1.
    a->m_module_slot = static_cast<int>(w);
    m_animators[w++] = a;
  }
  m_animators.resize(w);
  m_has_holes = false;
}

}  // namespace zr
