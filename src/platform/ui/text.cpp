/*
 * Breaks a text into lines at a chosen font size, then draws one textured rectangle per line, with
 * shifted copies beneath it for an outline. LayoutWidget must run first: it stores the lines, size
 * and block height that PrepareDraw and DrawWidget read, and both do nothing while there are no
 * lines. Layout works in the widget's own units, while the rasters are made at the pixel size the
 * matrix leads to. Sizes are multiplied by a scale shared by all texts.
 */
#include "platform/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/font_cache.hpp"
#include "platform/render/quad_builder.hpp"
#include "platform/ui/text_layout_cache.hpp"

namespace zr {

ZR_REGISTER_CLASS(Text);

namespace {

// The outline is the glyphs drawn once to each side and corner, under the text.
constexpr Vector2 kOutlineDirections[] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                          {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};

}  // namespace

void Text::Describe(Fields<Text>& f) {
  f.Base<Graphic>();
  f("m_text", &Text::m_text);
  f("m_font_size", &Text::m_font_size);
  f("m_best_fit", &Text::m_best_fit);
  f("m_min_size", &Text::m_min_size);
  f("m_max_size", &Text::m_max_size);
  f("m_alignment", &Text::m_alignment);
  f("m_line_spacing", &Text::m_line_spacing);
  f("m_wrap", &Text::m_wrap);
  f("m_font", &Text::m_font);
  f("m_outline_color", &Text::m_outline_color);
  f("m_outline_width", &Text::m_outline_width);
}

std::string Text::FontFile() const { return Engine::Current().Module<FontCache>().FileFor(m_font); }

bool Text::Wrap(int size, float width, std::vector<std::string>& lines) const {
  // The lines are copied out, so the caller's list does not depend on how long the cache keeps its
  // layout.
  const auto& layout = Engine::Current().Module<TextLayoutCache>().Wrap(FontFile(), size, width, m_text, m_wrap);
  lines = layout.lines;
  return layout.fits;
}

namespace {
float g_size_scale = 1.0f;
}  // namespace

// Zero, negative and NaN scales fall back to 1. Texts notice a new scale through the scaled sizes
// in their layout key.
void Text::SetSizeScale(float scale) { g_size_scale = scale > 0.0f ? scale : 1.0f; }
float Text::SizeScale() { return g_size_scale; }

void Text::LayoutWidget(Vector2 size) {
  // Rounded to whole sizes: 14 at a scale of 1.25 is 17.5 and becomes 18.
  const int font_size = static_cast<int>(std::lround(static_cast<float>(m_font_size) * g_size_scale));
  const int max_size = static_cast<int>(std::lround(static_cast<float>(m_max_size) * g_size_scale));
  // The key holds what the line breaking and block height depend on, so an unchanged text skips
  // the work. A new field that affects them must be added here; alignment and colours matter only
  // when drawing.
  std::string key = m_text;
  for (const std::string& part : {std::to_string(size.x), std::to_string(size.y), std::to_string(font_size),
                                  std::to_string(m_best_fit), std::to_string(m_min_size), std::to_string(max_size),
                                  std::to_string(m_line_spacing), std::to_string(m_wrap), m_font}) {
    // The separator keeps neighbouring values apart, so "1" and "23" do not read like "12" and
    // "3".
    key += '\x1f';
    key += part;
  }
  if (key == m_layout_key) return;
  m_layout_key = key;
  m_layout_size = size;
  FontCache& fonts = Engine::Current().Module<FontCache>();
  const std::string file = FontFile();
  if (!m_best_fit) {
    // Without best fit the rectangle's height is not consulted, so the block may be taller than
    // it.
    m_chosen_size = font_size;
    Wrap(m_chosen_size, size.x, m_lines);
    m_block_height = fonts.LineSkip(file, m_chosen_size) * m_line_spacing * static_cast<float>(m_lines.size());
    return;
  }
  auto fits = [&](int s, std::vector<std::string>& lines) {
    const bool wide_ok = Wrap(s, size.x, lines);
    const float height = fonts.LineSkip(file, s) * m_line_spacing * static_cast<float>(lines.size());
    // Half a unit of slack lets a block 40.3 tall fit a height of 40.
    return wide_ok && height <= size.y + 0.5f;
  };
  // The largest size that fits; the smallest when none does.
  int lo = std::max(1, m_min_size), hi = std::max(lo, max_size);
  std::vector<std::string> lines;
  // Past this test `lo` is a size known to fit, which the whole search below relies on.
  if (!fits(lo, lines)) {
    m_chosen_size = lo;
    m_lines = std::move(lines);
    m_block_height = fonts.LineSkip(file, lo) * m_line_spacing * static_cast<float>(m_lines.size());
    return;
  }
  // Each size tried opens and shapes at that size: first the largest, then the size its
  // extent there suggests and the one above, before halving what is left.
  if (lo < hi) {
    if (fits(hi, lines)) {
      lo = hi;
    } else {
      float widest = 0.0f;
      for (const std::string& line : lines) widest = std::max(widest, fonts.Measure(file, hi, line).x);
      const float height = fonts.LineSkip(file, hi) * m_line_spacing * static_cast<float>(lines.size());
      float ratio = widest > 0.0f ? size.x / widest : 1.0f;
      if (height > 0.0f) {
        // Wrapped lines trade width for lines: the area decides.
        ratio = std::min(ratio, m_wrap ? std::sqrt(ratio * size.y / height) : size.y / height);
      }
      // The old `hi` has just failed, so the guess stays below it.
      const int guess = std::clamp(static_cast<int>(static_cast<float>(hi) * ratio), lo, hi - 1);
      hi -= 1;
      if (guess > lo) {
        if (!fits(guess, lines)) {
          // When the guess equals the lowered `hi`, the size above it has already failed, so the
          // guess is the answer without another try.
          hi = guess - 1;
        } else if (guess == hi || !fits(guess + 1, lines)) {
          lo = hi = guess;
        } else {
          lo = guess + 1;
        }
      }
    }
  }
  while (lo < hi) {
    // Rounding up is needed for the loop to end: with 20 and 21 left it tries 21, while rounding
    // down would try 20 and leave `lo` unchanged forever.
    const int mid = (lo + hi + 1) / 2;
    if (fits(mid, lines)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  m_chosen_size = lo;
  // `lines` holds whichever size was tried last, so the chosen size is wrapped again.
  Wrap(lo, size.x, m_lines);
  m_block_height = fonts.LineSkip(file, lo) * m_line_spacing * static_cast<float>(m_lines.size());
}

int Text::PixelSize(float scale) const {
  // Raster at the pixel size it is shown at, so text stays sharp at every scale.
  return std::clamp(static_cast<int>(std::lround(static_cast<float>(m_chosen_size) * scale)), 1, 1000);
}

void Text::PrepareDraw(const Affine2& to_pixel, std::vector<TextureKey>& rasters) const {
  // The length of the transformed x unit is the scale, whatever the rotation.
  const float scale = to_pixel.ApplyVector({1.0f, 0.0f}).Magnitude();
  if (m_lines.empty() || m_chosen_size <= 0 || scale <= 1e-4f) return;
  FontCache& fonts = Engine::Current().Module<FontCache>();
  TextureKey key;
  key.kind = TextureKey::Kind::Text;
  key.font = FontFile();
  // Font, pixel size and line must match the key DrawWidget builds, or the rasters listed here are
  // not the ones it draws.
  key.font_pixels = PixelSize(scale);
  for (const std::string& line : m_lines) {
    if (line.empty()) continue;
    fonts.Measure(key.font, key.font_pixels, line);
    key.text = line;
    rasters.push_back(key);
  }
}

void Text::DrawWidget(DrawList& list, const PixelRect& clip, const Affine2& m, Vector2 min, Vector2 size, float alpha,
                      Color tint) {
  const Color c{m_color.r * tint.r, m_color.g * tint.g, m_color.b * tint.b, m_color.a * tint.a * alpha};
  if (c.a <= 0.0f || m_lines.empty() || m_chosen_size <= 0) return;
  const float scale = m.ApplyVector({1.0f, 0.0f}).Magnitude();
  if (scale <= 1e-4f) return;
  FontCache& fonts = Engine::Current().Module<FontCache>();
  const std::string file = FontFile();
  const int pixels = PixelSize(scale);
  // Taken from the layout size rather than the pixel size, so line spacing agrees with the layout
  // at every scale.
  const float line_height = fonts.LineSkip(file, m_chosen_size) * m_line_spacing;
  const float block = line_height * static_cast<float>(m_lines.size());
  // The alignments count along rows of three: MiddleRight is 5, which gives column 2 and row 1.
  const int column = static_cast<int>(m_alignment) % 3;
  const int row = static_cast<int>(m_alignment) / 3;
  const Vector2 max = min + size;
  // The block starts at its top edge and y grows upwards. Centred in a box from 0 to 100, a block
  // of 40 starts at 70, leaving 30 above and below.
  float top = row == 0 ? max.y : row == 1 ? min.y + (size.y + block) * 0.5f : min.y + block;
  // The rim fades with the tint and the groups but keeps its own colour and ignores the text
  // colour's alpha.
  const Color rim{m_outline_color.r, m_outline_color.g, m_outline_color.b, m_outline_color.a * tint.a * alpha};
  TextureKey key;
  key.kind = TextureKey::Kind::Text;
  key.font = file;
  key.font_pixels = pixels;
  for (const std::string& line : m_lines) {
    if (!line.empty()) {
      const Vector2 px = fonts.Measure(file, pixels, line);
      // Small pixel sizes round glyphs wider than the layout measured: such a line is
      // drawn narrower to stay inside its box.
      Vector2 extent = px / scale;
      // Only the width is squeezed; the height stays as measured.
      extent.x = std::min(extent.x, size.x);
      const float x = column == 0 ? min.x : column == 1 ? min.x + (size.x - extent.x) * 0.5f : max.x - extent.x;
      key.text = line;
      if (rim.a > 0.0f) {
        for (const Vector2 d : kOutlineDirections) {
          const Vector2 o = d * m_outline_width;
          QuadBuilder::AddRect(list, clip, key, BlendMode::Alpha, m, {x + o.x, top - extent.y + o.y},
                               {x + extent.x + o.x, top + o.y}, {0, 0}, {1, 1}, rim);
        }
      }
      QuadBuilder::AddRect(list, clip, key, BlendMode::Alpha, m, {x, top - extent.y}, {x + extent.x, top}, {0, 0},
                           {1, 1}, c);
    }
    // Empty lines draw nothing but still take up their height.
    top -= line_height;
  }
}

}  // namespace zr
