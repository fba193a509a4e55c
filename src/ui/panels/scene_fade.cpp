/*
 * Changes scenes through a FadeImage, or runs the continuation straight away when there is none.
 */
#include "ui/panels/scene_fade.hpp"

#include <utility>

#include "platform/core/time.hpp"

namespace zr {

void SceneFade::In(FadeImage* fade, FadeImage::CallBack then) {
  Time::SetTimeScale(1.0f);
  if (!fade) {
    if (then) then();
    return;
  }
  // Black comes first so that the clearing starts from full dark.
  fade->Black();
  fade->SetFade(false, std::move(then));
}

void SceneFade::Out(FadeImage* fade, FadeImage::CallBack go) {
  if (fade) {
    fade->SetFade(true, std::move(go));
  } else if (go) {
    go();
  }
}

}  // namespace zr
