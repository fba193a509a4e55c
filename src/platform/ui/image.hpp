#pragma once

#include "platform/data/sprite.hpp"
#include "platform/ui/graphic.hpp"

namespace zr {

// A picture (or a plain colour without one) over the widget's rectangle. A filled
// image shows only `m_fill_amount` of itself: cut horizontally from the left (or the
// right), vertically from the bottom (or the top), or as a clockwise sweep around the
// centre starting at the top.
class Image : public Graphic {
  ZR_CLASS(Image)
 public:
  enum class Type { Simple = 0, Filled = 1 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

  static void Describe(Fields<Image>& f);

  Sprite* GetSprite() const { return m_sprite; }
  void SetSprite(Sprite* sprite) { m_sprite = sprite; }
  Type GetType() const { return m_type; }
  void SetType(Type type) { m_type = type; }
  FillMethod GetFillMethod() const { return m_fill_method; }
  void SetFillMethod(FillMethod method) { m_fill_method = method; }
  // 0 starts at the left / bottom, 1 at the right / top.
  int FillOrigin() const { return m_fill_origin; }
  void SetFillOrigin(int origin) { m_fill_origin = origin; }
  float FillAmount() const { return m_fill_amount; }
  // Clamped to [0, 1].
  void SetFillAmount(float amount);
  bool PreserveAspect() const { return m_preserve_aspect; }
  // Shifts the picture inside the rectangle, in picture sizes, wrapping around (a
  // scrolling texture); only a whole, unfilled image scrolls.
  Vector2 TextureOffset() const { return m_texture_offset; }
  void SetTextureOffset(Vector2 offset) { m_texture_offset = offset; }

  void DrawWidget(DrawList& list, const PixelRect& clip, const Affine2& to_pixel, Vector2 min, Vector2 size,
                  float alpha, Color tint) override;

 private:
  Sprite* m_sprite = nullptr;
  Type m_type = Type::Simple;
  FillMethod m_fill_method = FillMethod::Horizontal;
  int m_fill_origin = 0;
  float m_fill_amount = 1.0f;
  bool m_preserve_aspect = false;
  Vector2 m_texture_offset{};
};

}  // namespace zr
