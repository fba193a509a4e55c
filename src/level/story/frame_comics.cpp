/*
 * Fades one picture's alpha in or out over kBeat seconds of game time. Show and Hide stop the
 * running fade before starting their own, so two fades do not compete for the alpha.
 */
#include "level/story/frame_comics.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/image.hpp"

namespace zr {

ZR_REGISTER_CLASS(FrameComics);

void FrameComics::OnCreate() {
  m_image.Reset(GetObject()->GetComponent<Image>());
  if (m_image) m_image->SetEnabled(false);
}

void FrameComics::SetAlpha(float alpha) {
  if (!m_image) return;
  Color c = m_image->GetColor();
  c.a = std::clamp(alpha, 0.0f, 1.0f);
  m_image->SetColor(c);
}

void FrameComics::Show() {
  StopAllRoutines();
  StartRoutine(FadeIn());
}

void FrameComics::Hide() {
  StopAllRoutines();
  StartRoutine(FadeOut());
}

Routine FrameComics::FadeIn() {
  // This wait is as long as FadeOut, so on a swap the new picture starts to appear about when the
  // old one is gone.
  co_await Wait(kBeat);
  if (!m_image) co_return;
  SetAlpha(0.0f);
  m_image->SetEnabled(true);
  for (float t = 0.0f; t < kBeat; t += Time::DeltaTime()) {
    SetAlpha(t / kBeat);
    co_await NextFrame();
  }
  // The loop ends before writing the full value, so it is set here.
  SetAlpha(1.0f);
}

Routine FrameComics::FadeOut() {
  if (!m_image) co_return;
  // Starting from the current alpha avoids a jump when a fade-in is cut short: from 0.6, half a
  // beat gives 0.3.
  const float from = m_image->GetColor().a;
  for (float t = 0.0f; t < kBeat; t += Time::DeltaTime()) {
    SetAlpha(from * (1.0f - t / kBeat));
    co_await NextFrame();
  }
  SetAlpha(0.0f);
  m_image->SetEnabled(false);
}

}  // namespace zr
