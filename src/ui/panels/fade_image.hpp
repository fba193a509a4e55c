#pragma once

#include <functional>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Image;

// The full-screen fade of levels and menus: fades its image to dark or to clear over
// one real second and then runs the completion. A new fade stops the running one, so
// the last fade wins and the stopped fade's completion never runs.
class FadeImage : public Component {
  ZR_CLASS(FadeImage)
 public:
  using CallBack = std::function<void()>;
  static constexpr float kFadeSeconds = 1.0f;

  void OnCreate() override;

  // Fully dark at once (alpha 1, colour kept).
  void Black();
  // True fades to dark, false to clear; `c` runs at the end.
  void SetFade(bool value) { SetFade(value, nullptr); }
  void SetFade(bool value, CallBack c);
  float AlphaFade() const { return m_alpha_fade; }
  // Clamped to [0, 1].
  void SetAlphaFade(float alpha);

  static void Describe(Fields<FadeImage>& f);

 private:
  Routine ShowImage();
  Routine HideImage();
  Routine Fade(float from, float to, bool switch_off);
  void SetAlpha(float alpha);

  Ref<Image> m_image;
  CallBack m_callback;
  float m_alpha_fade = 1.0f;
};

}  // namespace zr
