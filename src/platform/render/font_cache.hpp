#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>

#include "platform/core/engine_module.hpp"
#include "platform/core/vector2.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// Open fonts by file and pixel size, shared by text layout (measuring) and drawing.
// An open font costs about 0.2 MB (its face and its shaping tables), and best fit tries
// many sizes, so only the most recently used ones stay open; the sizes of measured
// lines are kept apart from them.
class FontCache : public EngineModule {
 public:
  static constexpr std::size_t kMostOpenFonts = 24;

  static constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // The "ui" section of the project settings.
  struct UiSettings {
    // A font resource ("Fonts/DejaVuSans"), or a file; empty for DejaVu Sans.
    std::string font;
    static void Describe(Fields<UiSettings>& f);
  };

  FontCache();
  ~FontCache() override;

  // The font of the project settings ("ui": {"font": FILE}) or DejaVu Sans.
  static std::string DefaultFontFile();
  // The file of a font named in the resources (".ttf" or ".otf"), or of the default
  // font for an empty name; looked up once per name, as texts ask every frame.
  const std::string& FileFor(const std::string& name);
  // None when the file cannot be opened (logged once per file). Valid until the next
  // call: it may close the font to open another.
  TTF_Font* Get(const std::string& file, int pixels);
  std::size_t OpenFontCount() const;
  static constexpr std::size_t kMaxMeasured = 8192;

  // Width and height of a UTF-8 line as drawn; an estimate when the font is missing.
  // Kept per font, size and line: drawing measures its lines every frame.
  Vector2 Measure(const std::string& file, int pixels, const std::string& utf8_line);
  // How many lines were shaped (measured without the kept sizes).
  std::size_t ShapedCount() const { return m_shaped; }
  // Distance between the tops of two lines.
  float LineSkip(const std::string& file, int pixels);
  void OnShutdown() override;

 private:
  struct OpenFont {
    TTF_Font* font = nullptr;  // none: the file cannot be opened
    std::uint64_t last_used = 0;
  };
  // Closes the least recently used font when as many as allowed are open.
  void MakeRoom();

  std::map<std::pair<std::string, int>, OpenFont> m_fonts;
  // Each file's bytes, read once: every size opens from them (fitting a text opens
  // several), and the fonts read their glyphs from them as long as they are open.
  std::unordered_map<std::string, std::string> m_bytes;
  std::uint64_t m_uses = 0;
  std::map<std::string, bool> m_missing;
  std::unordered_map<std::string, Vector2> m_measured;
  std::unordered_map<std::string, std::string> m_files;
  std::size_t m_shaped = 0;
  bool m_ready = false;
};

}  // namespace zr
