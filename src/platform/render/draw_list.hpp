#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/core/vector2.hpp"

namespace zr {

class Sprite;

// One corner of a triangle in window pixels (y down), laid out like SDL_Vertex so
// the SDL backend hands the list over without copying.
struct DrawVertex {
  float x = 0.0f;
  float y = 0.0f;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0.0f;
  float v = 0.0f;
};

// What a batch is textured with. Sprites and texts name the pixel size they are
// drawn at, so the backend rasterises them sharp at that size.
struct TextureKey {
  enum class Kind { White, Sprite, Text, Glow };
  Kind kind = Kind::White;
  const Sprite* sprite = nullptr;
  int width = 0;
  int height = 0;
  // Text: the line, the font file and its pixel size.
  std::string text;
  std::string font;
  int font_pixels = 0;

  bool operator==(const TextureKey&) const = default;
};

enum class BlendMode { Alpha, Additive };

// Integer pixel rectangle, y down from the top of the window.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const PixelRect&) const = default;
};

// Everything one frame draws, in order: viewport clears and textured triangle
// batches. Built the same way with or without a window; the backend only submits it.
class DrawList {
 public:
  struct Batch {
    TextureKey texture;
    BlendMode blend = BlendMode::Alpha;
    PixelRect clip;
    std::size_t first_vertex = 0;
    std::size_t vertex_count = 0;
    std::size_t first_index = 0;
    std::size_t index_count = 0;
  };
  struct Clear {
    PixelRect rect;
    Color color;
    // Index of the first batch drawn after the clear.
    std::size_t before_batch = 0;
  };

  void Reset();
  void ClearRect(const PixelRect& rect, Color color);
  // Starts a quad (or polygon) of `vertex_count` corners and `index_count` indices;
  // merges into the previous batch when the texture, blend and clip are the same.
  DrawVertex* Append(const TextureKey& texture, BlendMode blend, const PixelRect& clip, std::size_t vertex_count,
                     const int* indices, std::size_t index_count);
  DrawVertex* AppendQuad(const TextureKey& texture, BlendMode blend, const PixelRect& clip);

  const std::vector<Batch>& Batches() const { return m_batches; }
  const std::vector<Clear>& Clears() const { return m_clears; }
  const std::vector<DrawVertex>& Vertices() const { return m_vertices; }
  const std::vector<int>& Indices() const { return m_indices; }
  std::size_t QuadCount() const { return m_quads; }

  static DrawVertex MakeVertex(Vector2 pixel, Color color, Vector2 uv);

 private:
  std::vector<Batch> m_batches;
  std::vector<Clear> m_clears;
  std::vector<DrawVertex> m_vertices;
  std::vector<int> m_indices;
  std::size_t m_quads = 0;
};

}  // namespace zr
