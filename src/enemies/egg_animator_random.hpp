#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Animator;

// Starts an egg's idle pulse after a random moment, so a nest of eggs does not
// breathe in step.
class EggAnimatorRandom : public Component {
  ZR_CLASS(EggAnimatorRandom)
 public:
  static constexpr float kMinDelay = 0.1f;
  static constexpr float kMaxDelay = 1.1f;

  void OnCreate() override;
  void OnStart() override;

  static void Describe(Fields<EggAnimatorRandom>& f);

 private:
  Routine StartIdle();

  Ref<Animator> m_animator;
};

}  // namespace zr
