/*
 * Computes the texture key a sprite is drawn with and appends textured geometry to a draw list,
 * running each local point through the caller's matrix. Pictures are first split where their
 * texture range wraps, then mirrored, and each piece goes out as one quad; polygons go out as a
 * triangle fan. Texture coordinates arrive with y up and are flipped only when vertices are
 * written. Nothing is kept between calls.
 */
#include "platform/render/quad_builder.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/data/sprite.hpp"

namespace zr {
namespace {

constexpr float kMaxRaster = 4096.0f;

// Rounds a scale up to the next of eight steps per octave.
float QuantizeScale(float scale) {
  // log2 has no finite value here; SpriteKey turns the zero into a side of one pixel.
  if (scale <= 0.0f) return 0.0f;
  // The small slack keeps a scale already on a step from being pushed to the next by float noise.
  // A scale of 1.5 gives 4.68, rounds up to 5, and returns about 1.542.
  const float steps = std::ceil(std::log2(scale) * 8.0f - 1e-4f);
  return std::exp2(steps / 8.0f);
}

struct Span {
  float a, b;    // local
  float u0, u1;  // texture, y up
};

// Splits a span whose texture range runs past 1 into two, for repeat wrapping.
int Wrap(float a, float b, float u0, float u1, Span out[2]) {
  // One cut is enough because the caller passes u0 in [0, 1) and a range no longer than 1. The
  // second test also keeps the division below away from zero.
  if (u1 <= 1.0f + 1e-6f || u1 - u0 <= 1e-6f) {
    out[0] = {a, b, u0, std::min(u1, 1.0f)};
    return 1;
  }
  const float cut = a + (b - a) * (1.0f - u0) / (u1 - u0);
  out[0] = {a, cut, u0, 1.0f};
  out[1] = {cut, b, 0.0f, u1 - 1.0f};
  return 2;
}

}  // namespace

TextureKey QuadBuilder::SpriteKey(const Sprite* sprite, float pixel_w, float pixel_h) {
  TextureKey key;
  if (!sprite) return key;
  key.kind = TextureKey::Kind::Sprite;
  key.sprite = sprite;
  // A PNG key carries no requested size, so all drawn sizes of it share one key.
  if (sprite->File().ends_with(".png")) return key;
  const Vector2 own = sprite->PixelSize();
  if (own.x <= 0.0f || own.y <= 0.0f) return key;
  pixel_w *= sprite->RasterScale();
  pixel_h *= sprite->RasterScale();
  // Each side on its own: a picture stretched along one side (a long wall) needs the
  // pixels of that side only.
  const float scale_x = std::min(QuantizeScale(pixel_w / own.x), kMaxRaster / own.x);
  const float scale_y = std::min(QuantizeScale(pixel_h / own.y), kMaxRaster / own.y);
  // With a side of 100 and a scale of 1.542 this gives 155 pixels. The slack stops float noise
  // from adding a pixel, and the lower bound avoids a zero side.
  key.width = std::max(1, static_cast<int>(std::ceil(own.x * scale_x - 1e-3f)));
  key.height = std::max(1, static_cast<int>(std::ceil(own.y * scale_y - 1e-3f)));
  return key;
}

void QuadBuilder::AddRect(DrawList& list, const PixelRect& clip, const TextureKey& texture, BlendMode blend,
                          const Affine2& m, Vector2 min, Vector2 max, Vector2 uv_min, Vector2 uv_max, Color color) {
  DrawVertex* v = list.AppendQuad(texture, blend, clip);
  v[0] = DrawList::MakeVertex(m.Apply({min.x, max.y}), color, {uv_min.x, 1.0f - uv_max.y});
  v[1] = DrawList::MakeVertex(m.Apply({max.x, max.y}), color, {uv_max.x, 1.0f - uv_max.y});
  v[2] = DrawList::MakeVertex(m.Apply({max.x, min.y}), color, {uv_max.x, 1.0f - uv_min.y});
  v[3] = DrawList::MakeVertex(m.Apply({min.x, min.y}), color, {uv_min.x, 1.0f - uv_min.y});
}

void QuadBuilder::AddPicture(DrawList& list, const PixelRect& clip, const Affine2& m, const Picture& p) {
  const float fill = std::clamp(p.fill, 0.0f, 1.0f);
  if (fill <= 0.0f || p.color.a <= 0.0f) return;
  const float width = p.max.x - p.min.x;
  // The visible part in unmirrored picture space, then placed mirrored if asked.
  const float ou = p.uv_offset.x - std::floor(p.uv_offset.x);
  // Subtracting the floor also handles negative offsets: -0.25 becomes 0.75.
  const float ov = p.uv_offset.y - std::floor(p.uv_offset.y);
  Span xs[2], ys[2];
  // Fill shortens the width and the texture range together, so the picture is cut, not squeezed.
  // Width 80, fill 0.5 and offset 0.75 give pieces 0 to 20 and 20 to 40.
  const int nx = Wrap(0.0f, width * fill, ou, ou + fill, xs);
  const int ny = Wrap(0.0f, p.max.y - p.min.y, ov, ov + 1.0f, ys);
  for (int i = 0; i < nx; ++i) {
    for (int j = 0; j < ny; ++j) {
      float x0 = p.min.x + xs[i].a, x1 = p.min.x + xs[i].b;
      float y0 = p.min.y + ys[j].a, y1 = p.min.y + ys[j].b;
      float u0 = xs[i].u0, u1 = xs[i].u1, v0 = ys[j].u0, v1 = ys[j].u1;
      if (p.flip_x) {
        // Reflects the piece about the rectangle's centre, so a partly filled picture then hangs
        // from the right edge. The pair copies both results before either variable is overwritten.
        std::tie(x0, x1) = std::pair(p.min.x + p.max.x - x1, p.min.x + p.max.x - x0);
        std::swap(u0, u1);
      }
      if (p.flip_y) {
        std::tie(y0, y1) = std::pair(p.min.y + p.max.y - y1, p.min.y + p.max.y - y0);
        std::swap(v0, v1);
      }
      AddRect(list, clip, p.texture, p.blend, m, {x0, y0}, {x1, y1}, {u0, v0}, {u1, v1}, p.color);
    }
  }
}

void QuadBuilder::AddPolygon(DrawList& list, const PixelRect& clip, const TextureKey& texture, BlendMode blend,
                             const Affine2& m, const std::vector<Vector2>& points, const std::vector<Vector2>& uvs,
                             Color color) {
  if (points.size() < 3 || uvs.size() != points.size()) return;
  std::vector<int> indices;
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    // Five points give (0,1,2), (0,2,3) and (0,3,4), counted from the polygon's own first point.
    indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
  }
  DrawVertex* v = list.Append(texture, blend, clip, points.size(), indices.data(), indices.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    v[i] = DrawList::MakeVertex(m.Apply(points[i]), color, {uvs[i].x, 1.0f - uvs[i].y});
  }
}

// Compares the bounding box of the four transformed corners, so a rotated rectangle may count as
// touching when only its box does. Shared edges count too.
bool QuadBuilder::Touches(const Affine2& m, Vector2 min, Vector2 max, const PixelRect& clip) {
  const Vector2 c[4] = {m.Apply(min), m.Apply({max.x, min.y}), m.Apply(max), m.Apply({min.x, max.y})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return x1 >= static_cast<float>(clip.x) && x0 <= static_cast<float>(clip.x + clip.w) &&
         y1 >= static_cast<float>(clip.y) && y0 <= static_cast<float>(clip.y + clip.h);
}

Vector2 QuadBuilder::PixelExtent(const Affine2& m, Vector2 min, Vector2 max) {
  return {m.ApplyVector({max.x - min.x, 0.0f}).Magnitude(), m.ApplyVector({0.0f, max.y - min.y}).Magnitude()};
}

}  // namespace zr
