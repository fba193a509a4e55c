#pragma once

#include <map>
#include <string>
#include <utility>

#include <SDL_ttf.h>

#include "platform/core/engine_module.hpp"
#include "platform/core/vector2.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// Open fonts by file and pixel size, shared by text layout (measuring) and drawing.
class FontCache : public EngineModule {
 public:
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
  // None when the file cannot be opened (logged once per file).
  TTF_Font* Get(const std::string& file, int pixels);
  // Width and height of a UTF-8 line as drawn; an estimate when the font is missing.
  Vector2 Measure(const std::string& file, int pixels, const std::string& utf8_line);
  // Distance between the tops of two lines.
  float LineSkip(const std::string& file, int pixels);
  void OnShutdown() override;

 private:
  std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
  std::map<std::string, bool> m_missing;
  bool m_ready = false;
};

}  // namespace zr
