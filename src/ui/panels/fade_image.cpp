/*
 * Fades one image between clear and m_alpha_fade on real time. SetFade stops the running fade,
 * stores the new completion and starts the shared Fade routine, which switches the image on, steps
 * its alpha each frame and finally runs the completion. Black skips the routine and sets full
 * alpha directly.
 */
#include "ui/panels/fade_image.hpp"

#include <algorithm>
#include <utility>

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/image.hpp"

namespace zr {

ZR_REGISTER_CLASS(FadeImage);

void FadeImage::OnCreate() {
  m_image.Reset(GetObject()->GetComponent<Image>());
  if (m_image) m_image->SetEnabled(false);
}

void FadeImage::SetAlpha(float alpha) {
  if (!m_image) return;
  Color c = m_image->GetColor();
  c.a = alpha;
  m_image->SetColor(c);
}

void FadeImage::Black() {
  if (!m_image) return;
  m_image->SetEnabled(true);
  SetAlpha(1.0f);
}

void FadeImage::SetFade(bool value, CallBack c) {
  StopAllRoutines();
  m_callback = std::move(c);
  StartRoutine(value ? ShowImage() : HideImage());
}

void FadeImage::SetAlphaFade(float alpha) { m_alpha_fade = std::clamp(alpha, 0.0f, 1.0f); }

Routine FadeImage::ShowImage() { return Fade(0.0f, m_alpha_fade, false); }

Routine FadeImage::HideImage() { return Fade(m_alpha_fade, 0.0f, true); }

Routine FadeImage::Fade(float from, float to, bool switch_off) {
  // Without an image the routine still takes its full second and runs the completion, so callers
  // waiting for it carry on.
  if (m_image) m_image->SetEnabled(true);
  float elapsed = 0.0f;
  while (true) {
    // Hiding from an m_alpha_fade of 0.8 draws 0.6 after a quarter of a second.
    SetAlpha(from + (to - from) * std::clamp(elapsed / kFadeSeconds, 0.0f, 1.0f));
    if (elapsed >= kFadeSeconds) break;
    co_await NextFrame();
    elapsed += Time::UnscaledDeltaTime();
  }
  if (switch_off && m_image) m_image->SetEnabled(false);
  // The completion may start another fade, which replaces m_callback.
  if (CallBack done = std::exchange(m_callback, nullptr)) done();
}

void FadeImage::Describe(Fields<FadeImage>& f) { f("m_alpha_fade", &FadeImage::m_alpha_fade, Within(0.0f, 1.0f)); }

}  // namespace zr
