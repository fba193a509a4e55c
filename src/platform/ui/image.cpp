/*
 * Draws a sprite or a plain colour over a widget's rectangle, whole or partly filled. DrawWidget
 * combines the colours, fits the rectangle to the sprite's aspect when asked, drops what misses
 * the clip, then adds a rectangle, a scrolling picture or a fan polygon. A partial fill cuts the
 * rectangle and its texture coordinates by the same fraction, so the picture is cropped and not
 * squeezed.
 */
#include "platform/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/math_utils.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/quad_builder.hpp"

namespace zr {

ZR_REGISTER_CLASS(Image);

void Image::Describe(Fields<Image>& f) {
  f.Base<Graphic>();
  f("m_sprite", &Image::m_sprite);
  f("m_type", &Image::m_type);
  f("m_fill_method", &Image::m_fill_method);
  f("m_fill_origin", &Image::m_fill_origin);
  f("m_fill_amount", &Image::m_fill_amount);
  f("m_preserve_aspect", &Image::m_preserve_aspect);
  f("m_texture_offset", &Image::m_texture_offset);
}

void Image::SetFillAmount(float amount) { m_fill_amount = math::Clamp01(amount); }

namespace {

// The point where a ray from the centre at `degrees` leaves the rectangle.
Vector2 RimPoint(Vector2 centre, Vector2 half, float degrees) {
  const float a = degrees * math::kDegToRad;
  const Vector2 d{std::cos(a), std::sin(a)};
  // Distance along the ray to the vertical and horizontal sides; the nearer one is the exit. A ray
  // parallel to a side would divide by zero, so that side counts as very far: at 0 degrees with
  // half (50, 25), tx is 50 and wins.
  const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
  const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
  return centre + d * std::min(tx, ty);
}

}  // namespace

void Image::DrawWidget(DrawList& list, const PixelRect& clip, const Affine2& m, Vector2 min, Vector2 size, float alpha,
                       Color tint) {
  const Color c{m_color.r * tint.r, m_color.g * tint.g, m_color.b * tint.b, m_color.a * tint.a * alpha};
  if (c.a <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
  if (m_preserve_aspect && m_sprite && m_sprite->PixelSize().x > 0 && m_sprite->PixelSize().y > 0) {
    const float aspect = m_sprite->PixelSize().x / m_sprite->PixelSize().y;
    // A 100x100 sprite in a 200x100 rectangle compares 2 with 1 and becomes 100x100; the shift
    // below then moves min by 50 in x to centre it.
    const Vector2 fitted =
        size.x / size.y > aspect ? Vector2{size.y * aspect, size.y} : Vector2{size.x, size.x / aspect};
    min += (size - fitted) * 0.5f;
    size = fitted;
  }
  const Vector2 max = min + size;
  if (!QuadBuilder::Touches(m, min, max, clip)) return;
  const Vector2 extent = QuadBuilder::PixelExtent(m, min, max);
  const TextureKey key = m_sprite ? QuadBuilder::SpriteKey(m_sprite, extent.x, extent.y) : TextureKey{};
  // A simple image is drawn whole, whatever amount is stored.
  const float fill = m_type == Type::Filled ? m_fill_amount : 1.0f;
  if (fill <= 0.0f) return;
  if (fill >= 1.0f) {
    if (m_texture_offset.x != 0.0f || m_texture_offset.y != 0.0f) {
      QuadBuilder::Picture picture{.texture = key, .min = min, .max = max, .color = c, .uv_offset = m_texture_offset};
      QuadBuilder::AddPicture(list, clip, m, picture);
      return;
    }
    QuadBuilder::AddRect(list, clip, key, BlendMode::Alpha, m, min, max, {0, 0}, {1, 1}, c);
    return;
  }
  switch (m_fill_method) {
    case FillMethod::Horizontal: {
      const float w = size.x * fill;
      // Origin 1 keeps the right end: 0.25 of a 200 wide image covers its last 50 units, with u
      // from 0.75 to 1.
      if (m_fill_origin == 1) {
        QuadBuilder::AddRect(list, clip, key, BlendMode::Alpha, m, {max.x - w, min.y}, max, {1 - fill, 0}, {1, 1}, c);
      } else {
        QuadBuilder::AddRect(list, clip, key, BlendMode::Alpha, m, min, {min.x + w, max.y}, {0, 0}, {fill, 1}, c);
      }
      break;
    }
    case FillMethod::Vertical: {
      const float h = size.y * fill;
      // Here v grows with y, so v 0 belongs to the bottom edge.
      if (m_fill_origin == 1) {
        QuadBuilder::AddRect(list, clip, key, BlendMode::Alpha, m, {min.x, max.y - h}, max, {0, 1 - fill}, {1, 1}, c);
      } else {
        QuadBuilder::AddRect(list, clip, key, BlendMode::Alpha, m, min, {max.x, min.y + h}, {0, 0}, {1, fill}, c);
      }
      break;
    }
    case FillMethod::Radial360: {
      // A clockwise sweep from the top, fanned from the centre through the corners it passes.
      const Vector2 half = size * 0.5f;
      const Vector2 centre = min + half;
      const float corner = std::atan2(half.y, half.x) * math::kRadToDeg;
      const float start = 90.0f;
      // Angles fall as the sweep goes clockwise, from 90 at the top to -270 for a full turn.
      const float end = 90.0f - 360.0f * fill;
      std::vector<float> angles = {start};
      // Corners in the order passed: top right, bottom right, bottom left, top left. The left ones
      // are written below -90 to keep the angles falling. In a square at fill 0.5 the end is -90,
      // so 45 and -45 are added; without them the polygon's edge would cut across the corners.
      for (float a : {corner, -corner, -180.0f + corner, -180.0f - corner}) {
        if (a < start && a > end) angles.push_back(a);
      }
      angles.push_back(end);
      std::vector<Vector2> points = {centre};
      for (float a : angles) points.push_back(RimPoint(centre, half, a));
      std::vector<Vector2> uvs;
      for (const Vector2& p : points) uvs.push_back({(p.x - min.x) / size.x, (p.y - min.y) / size.y});
      QuadBuilder::AddPolygon(list, clip, key, BlendMode::Alpha, m, points, uvs, c);
      break;
    }
  }
}

}  // namespace zr
