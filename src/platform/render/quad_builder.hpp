#pragma once

#include <vector>

#include "platform/core/affine2.hpp"
#include "platform/core/color.hpp"
#include "platform/render/draw_list.hpp"

namespace zr {

class Sprite;

// Turns pictures placed in some local frame into draw-list triangles: the frame's
// matrix maps local units to window pixels (y down).
class QuadBuilder {
 public:
  // The key of a sprite drawn `pixel_w` x `pixel_h` pixels large: SVGs are
  // rasterised at that size, each side rounded up in steps of 1/8 octave so the cache
  // stays small; PNGs keep their own size.
  static TextureKey SpriteKey(const Sprite* sprite, float pixel_w, float pixel_h);
  // A picture over the local rectangle [min, max]. `uv_min`/`uv_max` are texture
  // coordinates with y up (0,0 bottom-left of the picture).
  static void AddRect(DrawList& list, const PixelRect& clip, const TextureKey& texture, BlendMode blend,
                      const Affine2& to_pixel, Vector2 min, Vector2 max, Vector2 uv_min, Vector2 uv_max, Color color);
  // A sprite-like picture: mirrored, cut to `fill` of its width from the left, and
  // scrolled by `uv_offset` with repeat wrapping.
  struct Picture {
    TextureKey texture;
    Vector2 min;
    Vector2 max;
    Color color;
    bool flip_x = false;
    bool flip_y = false;
    float fill = 1.0f;
    Vector2 uv_offset{};
    BlendMode blend = BlendMode::Alpha;
  };
  static void AddPicture(DrawList& list, const PixelRect& clip, const Affine2& to_pixel, const Picture& picture);
  // A convex polygon given in local units with texture coordinates (y up), as a fan.
  static void AddPolygon(DrawList& list, const PixelRect& clip, const TextureKey& texture, BlendMode blend,
                         const Affine2& to_pixel, const std::vector<Vector2>& points, const std::vector<Vector2>& uvs,
                         Color color);
  // Whether the rectangle drawn through the matrix touches the clip rectangle.
  static bool Touches(const Affine2& to_pixel, Vector2 min, Vector2 max, const PixelRect& clip);
  // On-screen size in pixels of the local rectangle's sides.
  static Vector2 PixelExtent(const Affine2& to_pixel, Vector2 min, Vector2 max);
};

}  // namespace zr
