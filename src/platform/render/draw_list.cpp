/*
 * Gathers a frame's geometry into shared vertex and index arrays, cut into batches that each have
 * one texture, blend mode and clip rectangle. Clears are stored apart with the batch count at
 * their recording, which fixes their place in the drawing order. Without a Reset between frames
 * the old geometry stays in the list.
 */
#include "platform/render/draw_list.hpp"

#include <algorithm>
#include <cmath>

namespace zr {
namespace {
std::uint8_t ToByte(float channel) {
  // Clamping first keeps the value within a byte; 0.5 gives 127.5, which rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void DrawList::Reset() {
  m_batches.clear();
  m_clears.clear();
  m_vertices.clear();
  m_indices.clear();
  m_quads = 0;
}

void DrawList::ClearRect(const PixelRect& rect, Color color) { m_clears.push_back({rect, color, m_batches.size()}); }

DrawVertex* DrawList::Append(const TextureKey& texture, BlendMode blend, const PixelRect& clip,
                             std::size_t vertex_count, const int* indices, std::size_t index_count) {
  // A clear recorded after the last batch blocks merging, since the new quads would otherwise be
  // drawn before that clear.
  const bool merge = !m_batches.empty() && m_batches.back().blend == blend && m_batches.back().clip == clip &&
                     m_batches.back().texture == texture &&
                     (m_clears.empty() || m_clears.back().before_batch < m_batches.size());
  if (!merge) {
    Batch b;
    b.texture = texture;
    b.blend = blend;
    b.clip = clip;
    b.first_vertex = m_vertices.size();
    b.first_index = m_indices.size();
    m_batches.push_back(std::move(b));
  }
  Batch& batch = m_batches.back();
  // Indices count from the batch's first vertex, so a second quad in a batch has base 4 and uses
  // 4, 5, 6, 4, 6, 7.
  const int base = static_cast<int>(m_vertices.size() - batch.first_vertex);
  for (std::size_t i = 0; i < index_count; ++i) m_indices.push_back(base + indices[i]);
  batch.index_count += index_count;
  batch.vertex_count += vertex_count;
  m_vertices.resize(m_vertices.size() + vertex_count);
  ++m_quads;
  // The caller fills in these corners; the pointer holds only until the next Append, which may
  // move the array.
  return m_vertices.data() + m_vertices.size() - vertex_count;
}

DrawVertex* DrawList::AppendQuad(const TextureKey& texture, BlendMode blend, const PixelRect& clip) {
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  return Append(texture, blend, clip, 4, kQuad, 6);
}

DrawVertex DrawList::MakeVertex(Vector2 pixel, Color color, Vector2 uv) {
  DrawVertex v;
  v.x = pixel.x;
  v.y = pixel.y;
  v.r = ToByte(color.r);
  v.g = ToByte(color.g);
  v.b = ToByte(color.b);
  v.a = ToByte(color.a);
  v.u = uv.x;
  v.v = uv.y;
  return v;
}

}  // namespace zr
