#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Image;

// One picture of a comic: hidden at first, it fades in after a short beat and fades
// out when the next picture takes over (game time).
class FrameComics : public Component {
  ZR_CLASS(FrameComics)
 public:
  static constexpr float kBeat = 0.5f;

  void OnCreate() override;
  void Show();
  void Hide();

  static void Describe(Fields<FrameComics>&) {}

 private:
  Routine FadeIn();
  Routine FadeOut();
  void SetAlpha(float alpha);

  Ref<Image> m_image;
};

}  // namespace zr
