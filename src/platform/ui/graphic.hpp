#pragma once

#include "platform/core/affine2.hpp"
#include "platform/core/color.hpp"
#include "platform/data/class_info.hpp"
#include "platform/render/draw_list.hpp"

namespace zr {

// A widget that draws something over its rectangle (images and texts): a colour
// with alpha, and whether it catches the pointer. An enabled graphic that catches
// the pointer hides every widget below it from clicks.
class Graphic : public Component {
 public:
  static void Describe(Fields<Graphic>& f);

  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  bool RaycastTarget() const { return m_raycast_target; }
  void SetRaycastTarget(bool catches) { m_raycast_target = catches; }

  // Draws over the rectangle [min, min + size] of a frame whose matrix maps canvas
  // units to window pixels; `alpha` is the groups' opacity, `tint` a button's tint.
  virtual void DrawWidget(DrawList& list, const PixelRect& clip, const Affine2& to_pixel, Vector2 min, Vector2 size,
                          float alpha, Color tint) = 0;
  // Computes what depends on the rectangle's size (text lines, best fit).
  virtual void LayoutWidget(Vector2 /*size*/) {}

 protected:
  Color m_color{};
  bool m_raycast_target = true;
};

}  // namespace zr
