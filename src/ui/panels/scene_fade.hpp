#pragma once

#include "ui/panels/fade_image.hpp"

namespace zr {

// How the menu, the loadout and the story scenes come and go: a scene opens at normal
// speed, dark at once and then clearing, and leaves through dark. Without a fade image
// each step happens at once.
class SceneFade {
 public:
  // Normal speed, dark, then clear; `then` runs once it is clear.
  static void In(FadeImage* fade, FadeImage::CallBack then = nullptr);
  // Dark, then `go`.
  static void Out(FadeImage* fade, FadeImage::CallBack go);
};

}  // namespace zr
