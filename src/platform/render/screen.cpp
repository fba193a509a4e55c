/*
 * Holds the drawing area's size for the whole process; SetSize raises both sides to at least 1, so
 * neither is ever zero.
 */
#include "platform/render/screen.hpp"

#include <algorithm>

namespace zr {
namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
void Screen::SetSize(int width, int height) {
  g_width = std::max(1, width);
  g_height = std::max(1, height);
}

}  // namespace zr
