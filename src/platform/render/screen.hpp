#pragma once

namespace zr {

// The size of the drawing area in physical pixels: the window's drawable size, or a
// fixed 1280 x 720 in headless runs (tests may set another).
class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int Width();
  static int Height();
  static void SetSize(int width, int height);
};

}  // namespace zr
