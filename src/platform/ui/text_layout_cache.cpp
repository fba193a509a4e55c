/*
 * Breaks text into lines and remembers the result under a key built from every input that affects
 * it. Wrap builds the key and returns the stored layout, or has Compute make one and stores it.
 * Compute splits at newlines first, then fills lines word by word with widths from the FontCache.
 * Layouts stay until the map is full or the engine shuts down.
 */
#include "platform/ui/text_layout_cache.hpp"

#include <algorithm>
#include <cstring>

#include "platform/core/engine.hpp"
#include "platform/render/font_cache.hpp"

namespace zr {

const TextLayoutCache::Layout& TextLayoutCache::Wrap(const std::string& font_file, int pixels, float width,
                                                     const std::string& text, bool wrap) {
  std::string key;
  key.reserve(font_file.size() + text.size() + 24);
  key += font_file;
  key += '\x1f';
  key += std::to_string(pixels);
  key += '\x1f';
  // The width's exact bits: a layout is only reused for the very same width.
  char bits[sizeof(float)];
  std::memcpy(bits, &width, sizeof bits);
  // The width takes a fixed number of bytes and the wrap flag one, so neither needs a separator
  // before the text.
  key.append(bits, sizeof bits);
  key += wrap ? 'w' : 'n';
  key += text;
  if (auto it = m_layouts.find(key); it != m_layouts.end()) return it->second;
  // A bound on memory: texts that change every frame (timers, counters) would grow it.
  if (m_layouts.size() >= kMaxLayouts) m_layouts.clear();
  return m_layouts.emplace(std::move(key), Compute(font_file, pixels, width, text, wrap)).first->second;
}

TextLayoutCache::Layout TextLayoutCache::Compute(const std::string& file, int size, float width,
                                                 const std::string& text, bool wrap) const {
  FontCache& fonts = Engine::Current().Module<FontCache>();
  Layout out;
  std::size_t start = 0;
  // With <= an empty text still gives one empty line, and "a\n" gives "a" and "".
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string paragraph = text.substr(start, end - start);
    if (!wrap) {
      out.lines.push_back(paragraph);
    } else {
      std::string line;
      std::size_t pos = 0;
      while (pos <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', pos);
        if (space == std::string::npos) space = paragraph.size();
        const std::string word = paragraph.substr(pos, space - pos);
        const std::string candidate = line.empty() ? word : line + " " + word;
        // A word too wide for an empty line is kept whole, which later makes fits false. The half
        // pixel is tolerance: at width 100 a line of 100.5 still fits.
        if (!line.empty() && fonts.Measure(file, size, candidate).x > width + 0.5f) {
          out.lines.push_back(line);
          line = word;
        } else {
          line = candidate;
        }
        pos = space + 1;
      }
      out.lines.push_back(line);
    }
    start = end + 1;
  }
  out.fits = std::all_of(out.lines.begin(), out.lines.end(),
                         [&](const std::string& l) { return fonts.Measure(file, size, l).x <= width + 0.5f; });
  return out;
}

}  // namespace zr
