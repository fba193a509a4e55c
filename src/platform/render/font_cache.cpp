/*
 * Turns font names into files, opens each file at the pixel sizes asked for, and measures lines of
 * text with the result. A name goes through `FileFor` to a file, and `Measure` and `LineSkip` both
 * reach the open font through `Get`. File bytes, open fonts and measured sizes are cached
 * separately, and a use counter decides which font is closed when too many are open. When a font
 * cannot be opened, measuring falls back to estimates, so layout still gets sizes.
 */
#include "platform/render/font_cache.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/core/log.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/resources.hpp"

namespace zr {

FontCache::FontCache() {
  m_ready = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (m_ready) {
    TTF_Init();  // our own reference, released in the destructor
  } else {
    Log::Error(std::string("Fonts cannot be used: ") + TTF_GetError());
  }
}

FontCache::~FontCache() {
  OnShutdown();
  if (m_ready) TTF_Quit();
}

void FontCache::OnShutdown() {
  // Fonts go before `m_bytes`, because each open font still reads from the bytes held there.
  for (auto& [key, open] : m_fonts) {
    if (open.font) TTF_CloseFont(open.font);
  }
  m_fonts.clear();
  m_bytes.clear();
  m_measured.clear();
}

void FontCache::UiSettings::Describe(Fields<UiSettings>& f) { f("font", &UiSettings::font); }

std::string FontCache::DefaultFontFile() {
  const std::string& name = ProjectSettings::Get<UiSettings>("ui").font;
  if (name.empty()) return kSystemFont;
  if (auto file = Resources::FindFile(name, {".ttf", ".otf"})) return *file;
  return name;
}

const std::string& FontCache::FileFor(const std::string& name) {
  if (auto it = m_files.find(name); it != m_files.end()) return it->second;
  std::string file = name;
  if (name.empty()) {
    file = DefaultFontFile();
  } else if (auto found = Resources::FindFile(name, {".ttf", ".otf"})) {
    file = *found;
  }
  // The first answer for a name sticks, even when no file was found and the name itself stands in
  // as the path.
  return m_files.emplace(name, std::move(file)).first->second;
}

TTF_Font* FontCache::Get(const std::string& file, int pixels) {
  if (!m_ready) return nullptr;
  // Clamped before the key is built, so sizes 1000 and 1500 share one entry.
  pixels = std::clamp(pixels, 1, 1000);
  auto key = std::make_pair(file, pixels);
  if (auto it = m_fonts.find(key); it != m_fonts.end()) {
    it->second.last_used = ++m_uses;
    return it->second.font;
  }
  // This may close the least recently used font, so a pointer returned earlier must not be kept
  // across calls.
  MakeRoom();
  auto bytes = m_bytes.find(file);
  if (bytes == m_bytes.end()) {
    std::string data;
    if (std::ifstream in(file, std::ios::binary); in) data.assign(std::istreambuf_iterator<char>(in), {});
    bytes = m_bytes.emplace(file, std::move(data)).first;
  }
  TTF_Font* font = nullptr;
  if (!bytes->second.empty()) {
    font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->second.data(), static_cast<int>(bytes->second.size())), 1, pixels);
  } else {
    TTF_SetError("the file cannot be read");
  }
  if (!font && !m_missing[file]) {
    m_missing[file] = true;
    Log::Warning("Font " + file + " cannot be opened: " + TTF_GetError());
  }
  // A failed open is stored as null too, so later calls return at the lookup above without trying
  // again.
  m_fonts.emplace(std::move(key), OpenFont{font, ++m_uses});
  return font;
}

std::size_t FontCache::OpenFontCount() const {
  return static_cast<std::size_t>(
      std::count_if(m_fonts.begin(), m_fonts.end(), [](const auto& entry) { return entry.second.font; }));
}

void FontCache::MakeRoom() {
  // Failed entries hold no font and do not count towards the limit.
  if (OpenFontCount() < kMostOpenFonts) return;
  auto oldest = m_fonts.end();
  for (auto it = m_fonts.begin(); it != m_fonts.end(); ++it) {
    if (it->second.font && (oldest == m_fonts.end() || it->second.last_used < oldest->second.last_used)) oldest = it;
  }
  if (oldest == m_fonts.end()) return;
  TTF_CloseFont(oldest->second.font);
  m_fonts.erase(oldest);
}

Vector2 FontCache::Measure(const std::string& file, int pixels, const std::string& utf8_line) {
  TTF_Font* font = Get(file, pixels);
  if (!font)
    return {0.55f * static_cast<float>(pixels) * static_cast<float>(utf8_line.size()),
            1.2f * static_cast<float>(pixels)};
  std::string key;
  key.reserve(file.size() + utf8_line.size() + 8);
  key += file;
  // The separator keeps size and text apart: without it, size 1 with "2x" and size 12 with "x"
  // would share a key.
  key += '\x1f';
  key += std::to_string(pixels);
  key += '\x1f';
  key += utf8_line;
  if (auto it = m_measured.find(key); it != m_measured.end()) return it->second;
  int w = 0, h = TTF_FontHeight(font);
  if (!utf8_line.empty()) TTF_SizeUTF8(font, utf8_line.c_str(), &w, &h);
  ++m_shaped;
  // A bound on memory: lines that change every frame (timers, counters) would grow it.
  if (m_measured.size() >= kMaxMeasured) m_measured.clear();
  const Vector2 size{static_cast<float>(w), static_cast<float>(h)};
  m_measured.emplace(std::move(key), size);
  return size;
}

float FontCache::LineSkip(const std::string& file, int pixels) {
  TTF_Font* font = Get(file, pixels);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.2f * static_cast<float>(pixels);
}

}  // namespace zr
