/*
 * Replays a draw list through SDL and caches the textures it needs. Submit clears the target, runs
 * clears and batches in their recorded order, and gets textures through Resolve, which calls Make
 * on a cache miss. The frame counter raised by Submit stamps the textures in use, and Purge drops
 * those with old stamps. Present is separate, so a frame can be submitted and read back without
 * being shown.
 */
#include "platform/render/sdl_render_backend.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <SDL_image.h>

#include "platform/core/log.hpp"
#include "platform/data/json_file.hpp"
#include "platform/data/sprite.hpp"
#include "platform/render/font_cache.hpp"

namespace zr {
namespace {

// Submit hands the draw list's vertices to SDL by a plain pointer cast, so size and field offsets
// have to match exactly.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

constexpr int kGlowSize = 64;

// Joins the key's fields into one string for the texture map. The text comes last, so a '|' inside
// it cannot be taken for an earlier separator.
std::string CacheKey(const TextureKey& k) {
  std::string s;
  s.reserve(32 + k.text.size() + k.font.size());
  s += static_cast<char>('0' + static_cast<int>(k.kind));
  s += std::to_string(reinterpret_cast<std::uintptr_t>(k.sprite));
  s += '|' + std::to_string(k.width) + 'x' + std::to_string(k.height) + '|' + std::to_string(k.font_pixels) + '|';
  s += k.font;
  s += '|';
  s += k.text;
  return s;
}

// A white disc whose alpha falls off smoothly to the rim: lights and soft particles.
SDL_Surface* MakeGlow() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kGlowSize, kGlowSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto* px = static_cast<std::uint32_t*>(s->pixels);
  const float c = (kGlowSize - 1) * 0.5f;
  for (int y = 0; y < kGlowSize; ++y) {
    for (int x = 0; x < kGlowSize; ++x) {
      // Distance from the centre with the rim at 1. Halfway out, a is 0.25 and the alpha 63; the
      // corners lie beyond the rim and stay clear.
      const float d = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c) / c;
      const float a = d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d);
      // Pitch is in bytes and may include padding, so a row is pitch / 4 pixels long.
      px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(a * 255.0f));
    }
  }
  return s;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, FontCache& fonts) : m_renderer(renderer), m_fonts(fonts) {
  // SDL reads this hint when a texture is created, so it is set before the first one; "1" asks for
  // linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

SdlRenderBackend::~SdlRenderBackend() {
  // The renderer is borrowed and must still exist here, so destroy the backend first.
  for (auto& [key, e] : m_textures) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
}

// Takes over the surface and frees it even if no texture could be made; null passes straight
// through.
SDL_Texture* SdlRenderBackend::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, surface);
  SDL_FreeSurface(surface);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

SDL_Texture* SdlRenderBackend::Make(const TextureKey& key) {
  switch (key.kind) {
    case TextureKey::Kind::White: return nullptr;
    case TextureKey::Kind::Glow: return FromSurface(MakeGlow());
    case TextureKey::Kind::Sprite: {
      if (!key.sprite) return nullptr;
      const std::string& file = key.sprite->File();
      if (file.ends_with(".svg") && key.width > 0) {
        const auto text = ReadTextFile(file);
        if (!text) return nullptr;
        // SDL reads from the text's own memory without copying it, so the text must live until the
        // stream is closed.
        SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, key.width, key.height);
        SDL_RWclose(rw);
        if (!s) Log::Warning("Sprite " + file + " cannot be drawn: " + IMG_GetError());
        return FromSurface(s);
      }
      SDL_Surface* s = IMG_Load(file.c_str());
      if (!s) Log::Warning("Sprite " + file + " cannot be drawn: " + IMG_GetError());
      return FromSurface(s);
    }
    case TextureKey::Kind::Text: {
      TTF_Font* font = m_fonts.Get(key.font, key.font_pixels);
      if (!font || key.text.empty()) return nullptr;
      // Text is rendered white so that the vertex colour can tint it, and one texture serves all
      // colours.
      return FromSurface(TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255}));
    }
  }
  return nullptr;
}

SDL_Texture* SdlRenderBackend::Resolve(const TextureKey& key) {
  if (key.kind == TextureKey::Kind::White) return nullptr;
  const std::string k = CacheKey(key);
  auto it = m_textures.find(k);
  // A failed load is stored as null as well, so a broken sprite is not loaded again, nor its
  // warning repeated, in each frame that draws it.
  if (it == m_textures.end()) it = m_textures.emplace(k, Entry{Make(key), 0}).first;
  it->second.last_used = m_frame;
  return it->second.texture;
}

void SdlRenderBackend::Submit(const DrawList& list) {
  // Raised before any Resolve call, so that textures used now carry this frame's number.
  ++m_frame;
  SDL_RenderSetClipRect(m_renderer, nullptr);
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_renderer);
  const auto& batches = list.Batches();
  const auto& clears = list.Clears();
  std::size_t next_clear = 0;
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
  bool clipped = false;
  PixelRect clip_set;
  // Runs one step past the last batch to reach clears recorded after it. Clears must be ordered by
  // before_batch, because one that is out of turn would hold up those behind it.
  for (std::size_t i = 0; i <= batches.size(); ++i) {
    while (next_clear < clears.size() && clears[next_clear].before_batch == i) {
      const auto& c = clears[next_clear++];
      const SDL_Rect r{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
      // The previous batch's clip could cut the clear off, so it is lifted; resetting the flag
      // makes the next batch set its clip again.
      SDL_RenderSetClipRect(m_renderer, nullptr);
      clipped = false;
      SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(m_renderer, static_cast<Uint8>(std::lround(c.color.r * 255)),
                             static_cast<Uint8>(std::lround(c.color.g * 255)),
                             static_cast<Uint8>(std::lround(c.color.b * 255)), 255);
      SDL_RenderFillRect(m_renderer, &r);
    }
    if (i == batches.size()) break;
    const auto& b = batches[i];
    SDL_Texture* texture = Resolve(b.texture);
    // Without this, SDL would draw a batch whose texture failed as plain coloured shapes.
    if (b.texture.kind != TextureKey::Kind::White && !texture) continue;
    const SDL_BlendMode mode = b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Textured geometry takes its blend mode from the texture, untextured geometry from the
    // renderer. Cached textures may be shared by batches with different modes, so the mode is set
    // per batch.
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderDrawBlendMode(m_renderer, mode);
    // A clip change is a command of its own in SDL's queue: only when it changes.
    if (!clipped || !(b.clip == clip_set)) {
      const SDL_Rect clip{b.clip.x, b.clip.y, b.clip.w, b.clip.h};
      SDL_RenderSetClipRect(m_renderer, &clip);
      clip_set = b.clip;
      clipped = true;
    }
    // The vertex pointer already starts at the batch, so its indices count from the batch's first
    // vertex.
    SDL_RenderGeometry(m_renderer, texture, vertices + b.first_vertex, static_cast<int>(b.vertex_count),
                       list.Indices().data() + b.first_index, static_cast<int>(b.index_count));
  }
  SDL_RenderSetClipRect(m_renderer, nullptr);
  Purge();
}

void SdlRenderBackend::Purge() {
  // Looks through the cache once in 60 frames, so an unused texture goes 181 to 240 submitted
  // frames after its last use. A stamp of 59 is dropped at 240, a stamp of 60 at 300.
  if (m_frame % 60 != 0) return;
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    if (m_frame - it->second.last_used > kKeepUnusedFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = m_textures.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderBackend::Present() { SDL_RenderPresent(m_renderer); }

// SDL leaves the back buffer undefined after presenting, so call this between Submit and Present.
// The size is that of the output in pixels.
bool SdlRenderBackend::SaveScreenshot(const std::string& file) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
  ok = ok && IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) Log::Error("Cannot write the screenshot " + file + ": " + SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace zr
