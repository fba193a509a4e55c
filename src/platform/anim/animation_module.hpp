#pragma once

#include <vector>

#include "platform/core/engine_module.hpp"

namespace zr {

class Animator;

// Drives every enabled animator in the animation phase of the frame, in the order
// they were enabled. Animators enabled during the phase wait for the next frame.
class AnimationModule : public EngineModule {
 public:
  void Add(Animator& animator);
  void Remove(Animator& animator);
  std::size_t Count() const { return m_count; }

  void OnAnimation(float dt) override;

 private:
  void Compact();

  std::vector<Animator*> m_animators;
  std::size_t m_count = 0;
  bool m_has_holes = false;
};

}  // namespace zr
