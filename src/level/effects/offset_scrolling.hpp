#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Image;
class SpriteRenderer;

// Scrolls the picture of the image (or the sprite) on its object diagonally,
// `scrollSpeed` picture widths per second of game time, wrapping around: drifting
// fog, flowing water, a running conveyor.
class OffsetScrolling : public Component {
  ZR_CLASS(OffsetScrolling)
 public:
  void OnCreate() override;
  void OnUpdate() override;

  static void Describe(Fields<OffsetScrolling>& f);

 private:
  float scrollSpeed = 0.1f;
  Ref<Image> m_renderer;
  Ref<SpriteRenderer> m_sprite_renderer;
};

}  // namespace zr
