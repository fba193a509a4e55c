#pragma once

#include "platform/data/class_info.hpp"

namespace zr {

// Clips the drawing of its object's widgets and of everything below it to the
// object's rectangle, and lets the pointer reach them only inside it: the window of
// a scrolling text. Masks inside masks clip to what both let through.
class RectMask : public Component {
  ZR_CLASS(RectMask)
 public:
  static void Describe(Fields<RectMask>&) {}
};

}  // namespace zr
