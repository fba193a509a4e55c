#pragma once

#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// Scales a background sprite to the main camera's aspect ratio when it is created.
class FullscreenSprite : public Component {
  ZR_CLASS(FullscreenSprite)
 public:
  // The aspect ratio the background art is drawn for (16:9).
  static constexpr float kAuthoredAspect = 1.779f;
  static constexpr float kAuthoredScale = 3.0f;

  void OnCreate() override;

  static void Describe(Fields<FullscreenSprite>& f);
};

}  // namespace zr
