/*
 * Turns a resource path into a sprite that is shared by everyone who asks for that path. Load
 * answers from the engine's cache first; otherwise it finds the file, reads only its size, pivot
 * and raster scale from the header, and stores the sprite. Nothing is rasterised here. Values the
 * header does not give keep the defaults of the Sprite class, so a file without them still yields
 * a usable sprite.
 */
#include "platform/data/sprite.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>

#include "platform/core/engine.hpp"
#include "platform/data/json_file.hpp"
#include "platform/data/resource_use.hpp"
#include "platform/data/resources.hpp"

namespace zr {
namespace {

struct SpriteCache : EngineModule {
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
};

// Needs 24 bytes: 8 of signature, 4 of chunk length and 4 of chunk type put the width at 16 and
// the height at 20. On false, size is untouched.
bool ReadPngSize(const std::string& text, Vector2& size) {
  // The IHDR chunk follows the 8-byte signature: width and height, big-endian.
  if (text.size() < 24 || text.compare(1, 3, "PNG") != 0) return false;
  // The bytes 0, 0, 1, 0 give 256. The cast to unsigned char stops a byte of 128 or more from
  // being sign-extended where char is signed.
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned>(static_cast<unsigned char>(text[at])) << 24) |
           (static_cast<unsigned>(static_cast<unsigned char>(text[at + 1])) << 16) |
           (static_cast<unsigned>(static_cast<unsigned char>(text[at + 2])) << 8) |
           static_cast<unsigned>(static_cast<unsigned char>(text[at + 3]));
  };
  size = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
  return true;
}

void ReadSvgHeader(const std::string& text, Vector2& size, Vector2& pivot, float& raster_scale) {
  static const std::regex view_box(
      R"svg(viewBox\s*=\s*"\s*[-0-9.eE]+[\s,]+[-0-9.eE]+[\s,]+([0-9.eE]+)[\s,]+([0-9.eE]+)\s*")svg");
  static const std::regex pivot_attr(R"svg(data-pivot\s*=\s*"\s*([-0-9.eE]+)[\s,]+([-0-9.eE]+)\s*")svg");
  // Only the first 4096 bytes are searched, so a large drawing costs no more than a small one.
  const std::string head = text.substr(0, std::min<std::size_t>(text.size(), 4096));
  std::smatch m;
  if (std::regex_search(head, m, view_box)) size = {std::stof(m[1].str()), std::stof(m[2].str())};
  if (std::regex_search(head, m, pivot_attr)) pivot = {std::stof(m[1].str()), std::stof(m[2].str())};
  static const std::regex raster_scale_attr(R"svg(data-raster-scale\s*=\s*"\s*([0-9.eE]+)\s*")svg");
  if (std::regex_search(head, m, raster_scale_attr)) {
    // A value too large or small for a float (or none at all) keeps the default.
    // The text is kept while `end` points into it.
    const std::string text_value = m[1].str();
    char* end = nullptr;
    const float v = std::strtof(text_value.c_str(), &end);
    if (end && *end == '\0' && std::isfinite(v) && v > 0.0f) {
      // "0.25" stays 0.25, "0.01" is raised to 0.0625 and "4" is lowered to 1.
      raster_scale = std::clamp(v, Sprite::kSmallestRasterScale, 1.0f);
    }
  }
}

}  // namespace

Sprite* Sprite::Load(std::string_view path) {
  SpriteCache& cache = Engine::Current().Module<SpriteCache>();
  if (auto it = cache.sprites.find(path); it != cache.sprites.end()) {
    ResourceUse::Get().NoteSprite(it->second.get());
    return it->second.get();
  }
  const auto file = Resources::FindFile(path, {".svg", ".png"});
  // A miss is not cached, so a later call searches again.
  if (!file) return nullptr;
  auto sprite = std::make_unique<Sprite>();
  sprite->m_resource_path = std::string(path);
  sprite->m_file = *file;
  if (auto text = ReadTextFile(*file)) {
    if (file->ends_with(".png")) {
      ReadPngSize(*text, sprite->m_pixel_size);
    } else {
      ReadSvgHeader(*text, sprite->m_pixel_size, sprite->m_pivot, sprite->m_raster_scale);
    }
  }
  // Taken before the move; the map then owns the sprite, which stays at the same address.
  Sprite* raw = sprite.get();
  cache.sprites.emplace(std::string(path), std::move(sprite));
  ResourceUse::Get().NoteSprite(raw);
  return raw;
}

}  // namespace zr
