#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/engine_module.hpp"

namespace zr {

// Texts broken into lines, kept per text, font, size, width and wrapping, so a text
// that did not change is never shaped again (best fit tries many sizes, and panels lay
// the same texts out each time they open). Measuring goes through the FontCache, which
// keeps each line's size.
class TextLayoutCache : public EngineModule {
 public:
  static constexpr std::size_t kMaxLayouts = 4096;

  struct Layout {
    std::vector<std::string> lines;
    // False when a line had to overflow the width.
    bool fits = true;
  };

  // "\n" breaks lines; with `wrap`, lines longer than `width` pixels break at spaces.
  // The reference lasts until the next call.
  const Layout& Wrap(const std::string& font_file, int pixels, float width, const std::string& text, bool wrap);
  std::size_t Size() const { return m_layouts.size(); }
  void OnShutdown() override { m_layouts.clear(); }

 private:
  Layout Compute(const std::string& font_file, int pixels, float width, const std::string& text, bool wrap) const;

  std::unordered_map<std::string, Layout> m_layouts;
};

}  // namespace zr
