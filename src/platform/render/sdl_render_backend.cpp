#include "platform/render/sdl_render_backend.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <thread>
#include <vector>

#include <SDL_image.h>

#include "platform/core/log.hpp"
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

// Draws once with every kind of state a frame uses (untextured and textured in both
// texture formats, power-of-two sides or not, blended and added, clipped, filled),
// so that a driver which compiles its shaders on first use (a software GL compiles
// tens of milliseconds of them) does so now and not in a scene's first frame; then
// presents black.
void WarmUp(SDL_Renderer* renderer) {
  std::vector<SDL_Texture*> textures;
  for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
    for (const auto& [w, h] : {std::pair{4, 4}, std::pair{3, 3}, std::pair{4, 3}, std::pair{3, 4}}) {
      SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, w, h);
      if (!t) continue;
      const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), 0u);
      SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
      textures.push_back(t);
    }
  }
  textures.push_back(nullptr);
  const SDL_Color c{255, 255, 255, 0};
  const SDL_Vertex tri[3] = {{{0, 0}, c, {0, 0}}, {{2, 0}, c, {1, 0}}, {{0, 2}, c, {0, 1}}};
  const SDL_Rect clip{0, 0, 8, 8};
  for (const bool clipped : {false, true}) {
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, &clip);
    for (const SDL_BlendMode mode : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
      SDL_SetRenderDrawBlendMode(renderer, mode);
      for (SDL_Texture* t : textures) {
        if (t) SDL_SetTextureBlendMode(t, mode);
        SDL_RenderGeometry(renderer, t, tri, 3, nullptr, 0);
      }
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  for (SDL_Texture* t : textures) {
    if (t) SDL_DestroyTexture(t);
  }
}

int LoaderThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u));
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, FontCache& fonts, const std::string& picture_cache_folder)
    : m_renderer(renderer), m_fonts(fonts), m_loader(picture_cache_folder, LoaderThreads()) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  WarmUp(m_renderer);
}

SdlRenderBackend::~SdlRenderBackend() {
  // The account of a backend that drew scenes (not of one made for a screenshot).
  if (m_prepared_scenes > 0)
    Log::Info("Pictures: " + std::to_string(m_loaded_pictures) + " made (" + std::to_string(m_pictures_from_disk) +
              " from the disk cache), " + std::to_string(m_late_pictures) + " asked for after a scene's first frame, " +
              std::to_string(m_missing_pictures) + " of them with nothing to stand in");
  for (auto& [key, e] : m_textures) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
  for (auto& [sprite, pictures] : m_pictures) {
    for (Picture& p : pictures) {
      if (p.texture) SDL_DestroyTexture(p.texture);
    }
  }
}

std::size_t SdlRenderBackend::TextureCount() const {
  std::size_t n = m_textures.size();
  for (const auto& [sprite, pictures] : m_pictures) {
    n += static_cast<std::size_t>(
        std::count_if(pictures.begin(), pictures.end(), [](const Picture& p) { return p.texture; }));
  }
  return n;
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
    case TextureKey::Kind::Glow: return FromSurface(MakeGlow());
    case TextureKey::Kind::Text: {
      TTF_Font* font = m_fonts.Get(key.font, key.font_pixels);
      if (!font || key.text.empty()) return nullptr;
      return FromSurface(TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255}));
    }
    case TextureKey::Kind::White:
    case TextureKey::Kind::Sprite: break;
  }
  return nullptr;
}

SDL_Texture* SdlRenderBackend::Resolve(const TextureKey& key, Wait wait) {
  if (key.kind == TextureKey::Kind::White) return nullptr;
  if (key.kind == TextureKey::Kind::Sprite) return key.sprite ? ResolvePicture(key, wait) : nullptr;
  Entry& e = TextureFor(key);
  e.last_used = m_frame;
  return e.texture;
}

SdlRenderBackend::Entry& SdlRenderBackend::TextureFor(const TextureKey& key) {
  const std::string k = CacheKey(key);
  auto it = m_textures.find(k);
  if (it == m_textures.end()) it = m_textures.emplace(k, Entry{Make(key), 0}).first;
  return it->second;
}

void SdlRenderBackend::PrepareTexts(const std::vector<TextureKey>& lines) {
  for (const TextureKey& key : lines) {
    Entry& e = TextureFor(key);
    e.last_used = m_frame;
    e.prepared = true;
  }
}

SdlRenderBackend::Picture* SdlRenderBackend::Nearest(std::vector<Picture>& pictures, const TextureKey& key, bool exact,
                                                     bool& good) const {
  Picture* best = nullptr;
  good = false;
  // How far a raster's sides are from the key's, in octaves.
  const auto off = [&](const Picture& p) {
    return std::abs(std::log2(static_cast<float>(p.width) / static_cast<float>(key.width))) +
           std::abs(std::log2(static_cast<float>(p.height) / static_cast<float>(key.height)));
  };
  for (Picture& p : pictures) {
    if (!p.texture) continue;
    if (key.width == 0 || (p.width == key.width && p.height == key.height)) {
      good = true;
      return &p;
    }
    if (exact) continue;
    // From the size asked for up to several times as large on each side, the smaller
    // the better: what is drawn smaller than it was made is shrinking for a moment (a
    // bar emptying, an effect fading out), and bilinear filtering keeps it clean.
    const bool fits = StandsIn(p.width, p.height, key.width, key.height);
    if (fits && (!good || p.width * p.height < best->width * best->height)) {
      best = &p;
      good = true;
    } else if (!good && (!best || off(p) < off(*best))) {
      best = &p;
    }
  }
  return best;
}

void SdlRenderBackend::Ask(const TextureKey& key, bool prepared, bool exact) {
  auto& pictures = m_pictures[key.sprite];
  for (Picture& p : pictures) {
    if (p.asked_width != key.width || p.asked_height != key.height) continue;
    if (!exact || p.job || p.failed || (p.width == key.width && p.height == key.height)) {
      p.prepared = p.prepared || prepared;
      return;
    }
  }
  Picture p;
  p.asked_width = key.width;
  p.asked_height = key.height;
  p.prepared = prepared;
  p.last_used = m_frame;
  PictureLoader::Job job;
  job.file = key.sprite->File();
  job.width = key.width;
  job.height = key.height;
  job.list_stored_sizes = prepared;
  p.job = m_loader.Request(std::move(job));
  m_jobs.emplace(p.job, key.sprite);
  pictures.push_back(p);
}

SDL_Texture* SdlRenderBackend::ResolvePicture(const TextureKey& key, Wait wait) {
  const bool exact = wait == Wait::ForTheExactSize;
  // A raster of another size than asked (a broken picture) ends the waiting too.
  for (int round = 0;; ++round) {
    auto& pictures = m_pictures[key.sprite];
    bool good = false;
    Picture* best = Nearest(pictures, key, exact, good);
    if (best) best->last_used = m_frame;
    if (good) return best->texture;
    // Asking may move the sprite's pictures.
    SDL_Texture* const stand_in = best ? best->texture : nullptr;
    std::vector<std::uint64_t> jobs;
    for (const Picture& p : pictures) {
      if (p.job) jobs.push_back(p.job);
    }
    // What is under way may do; only when nothing is does this size go to the loader.
    if (jobs.empty()) {
      const bool asked = std::any_of(pictures.begin(), pictures.end(), [&](const Picture& p) {
        return p.asked_width == key.width && p.asked_height == key.height &&
               (!exact || p.failed || (p.width == key.width && p.height == key.height));
      });
      if (asked) return stand_in;  // failed, or made at another size
      if (m_frame > m_scene_first_frame) {
        ++m_late_pictures;
        if (!stand_in) ++m_missing_pictures;
      }
      Ask(key, false, exact);
      for (const Picture& p : m_pictures[key.sprite]) {
        if (p.job) jobs.push_back(p.job);
      }
    }
    if (wait == Wait::Never || round == 2) return stand_in;
    for (const std::uint64_t job : jobs) m_loader.WaitFor(job, kLongestWait);
    TakeFinished(true);
    const auto& now = m_pictures[key.sprite];
    if (std::any_of(now.begin(), now.end(),
                    [&](const Picture& p) { return std::find(jobs.begin(), jobs.end(), p.job) != jobs.end(); })) {
      return stand_in;  // timed out
    }
  }
}

void SdlRenderBackend::TakeFinished(bool all) {
  const auto start = std::chrono::steady_clock::now();
  for (PictureLoader::Result& r : m_loader.TakeFinished()) m_finished.push_back(std::move(r));
  while (!m_finished.empty()) {
    PictureLoader::Result r = std::move(m_finished.front());
    m_finished.pop_front();
    const auto job = m_jobs.find(r.id);
    if (job == m_jobs.end()) continue;  // its scene has gone
    const Sprite* sprite = job->second;
    m_jobs.erase(job);
    auto& pictures = m_pictures[sprite];
    const auto p = std::find_if(pictures.begin(), pictures.end(), [&](const Picture& q) { return q.job == r.id; });
    if (p == pictures.end()) continue;
    p->job = 0;
    ++m_loaded_pictures;
    if (r.from_disk) ++m_pictures_from_disk;
    SDL_Texture* t = nullptr;
    if (!r.raster.rgba.empty()) {
      t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, r.raster.width,
                            r.raster.height);
      if (t) {
        SDL_UpdateTexture(t, nullptr, r.raster.rgba.data(), r.raster.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      } else {
        r.error = SDL_GetError();
      }
    }
    if (!t) {
      p->failed = true;
      Log::Warning("Sprite " + sprite->File() + " cannot be drawn: " + r.error);
    }
    p->texture = t;
    p->width = r.raster.width;
    p->height = r.raster.height;
    // Last: asking may move the sprite's pictures.
    if (p->prepared) AskStoredSizes(sprite, p->width, p->height, r.stored_sizes);
    // The rest waits for the next frame; what is left in the loader too.
    if (!all &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > kUploadSecondsPerFrame) {
      break;
    }
  }
}

void SdlRenderBackend::AskStoredSizes(const Sprite* sprite, int width, int height,
                                      const std::vector<std::pair<int, int>>& sizes) {
  std::size_t asked = 0;
  for (const std::pair<int, int>& size : sizes) {
    // Plain names, not a structured binding: older compilers cannot capture one.
    const int w = size.first;
    const int h = size.second;
    if (asked == kMostStoredSizes) break;
    if (2 * w < width || 2 * h < height || w > kLargestStoredFactor * width || h > kLargestStoredFactor * height) {
      continue;
    }
    // A size another raster of the picture stands in for would only take memory (it was
    // stored for another scene, or another object of this one).
    const auto& pictures = m_pictures[sprite];
    if (std::any_of(pictures.begin(), pictures.end(),
                    [&](const Picture& p) { return !p.failed && StandsIn(p.asked_width, p.asked_height, w, h); })) {
      continue;
    }
    TextureKey key;
    key.kind = TextureKey::Kind::Sprite;
    key.sprite = sprite;
    key.width = w;
    key.height = h;
    Ask(key, true, true);
    ++asked;
  }
}

void SdlRenderBackend::PreparePictures(const std::vector<TextureKey>& keys) {
  std::unordered_map<const Sprite*, bool> wanted;
  for (const TextureKey& k : keys) {
    if (k.kind == TextureKey::Kind::Sprite && k.sprite) wanted[k.sprite] = true;
  }
  // What the new scene does not show goes now (a picture it draws after all comes back
  // as a late one); the rest is kept for this scene only.
  for (auto it = m_pictures.begin(); it != m_pictures.end();) {
    if (!wanted.contains(it->first)) {
      for (Picture& p : it->second) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        if (p.job) m_jobs.erase(p.job);
      }
      it = m_pictures.erase(it);
      continue;
    }
    for (Picture& p : it->second) p.prepared = false;
    ++it;
  }
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    if (it->second.last_used + 1 < m_frame) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = m_textures.erase(it);
    } else {
      it->second.prepared = false;
      ++it;
    }
  }
  PrepareMorePictures(keys);
  m_scene_first_frame = m_frame + 1;
  ++m_prepared_scenes;
}

void SdlRenderBackend::PrepareMorePictures(const std::vector<TextureKey>& keys) {
  for (const TextureKey& k : keys) {
    if (k.kind != TextureKey::Kind::Sprite || !k.sprite) continue;
    auto& pictures = m_pictures[k.sprite];
    bool good = false;
    if (Picture* p = Nearest(pictures, k, false, good); p && good) {
      p->prepared = true;
    } else {
      Ask(k, true, false);
    }
  }
}

void SdlRenderBackend::FinishPreparing() {
  // Finished pictures ask for the sizes the disk holds of them: until none is left.
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (!m_jobs.empty()) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) break;
    // Each raster becomes a texture as soon as it is done, so the load holds only the
    // rasters under way besides the textures (not every one of the scene).
    const bool finished =
        m_loader.WaitForFinished(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now));
    TakeFinished(true);
    if (!finished) break;
  }
}

void SdlRenderBackend::Submit(const DrawList& list) {
  ++m_frame;
  // The first frame of a scene waits for the pictures it draws (it is behind the load
  // anyway); a screenshot waits for each at its exact size.
  const Wait wait = m_complete_frame                 ? Wait::ForTheExactSize
                    : m_frame == m_scene_first_frame ? Wait::ForAStandIn
                                                     : Wait::Never;
  m_complete_frame = false;
  TakeFinished(wait != Wait::Never);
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
  for (std::size_t i = 0; i <= batches.size(); ++i) {
    while (next_clear < clears.size() && clears[next_clear].before_batch == i) {
      const auto& c = clears[next_clear++];
      const SDL_Rect r{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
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
    SDL_Texture* texture = Resolve(b.texture, wait);
    if (b.texture.kind != TextureKey::Kind::White && !texture) continue;
    const SDL_BlendMode mode = b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderDrawBlendMode(m_renderer, mode);
    // A clip change is a command of its own in SDL's queue: only when it changes.
    if (!clipped || !(b.clip == clip_set)) {
      const SDL_Rect clip{b.clip.x, b.clip.y, b.clip.w, b.clip.h};
      SDL_RenderSetClipRect(m_renderer, &clip);
      clip_set = b.clip;
      clipped = true;
    }
    SDL_RenderGeometry(m_renderer, texture, vertices + b.first_vertex, static_cast<int>(b.vertex_count),
                       list.Indices().data() + b.first_index, static_cast<int>(b.index_count));
  }
  SDL_RenderSetClipRect(m_renderer, nullptr);
  Purge();
}

void SdlRenderBackend::Purge() {
  if (m_frame % 60 != 0) return;
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    if (!it->second.prepared && m_frame - it->second.last_used > kKeepUnusedFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = m_textures.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [sprite, pictures] : m_pictures) {
    std::erase_if(pictures, [&](Picture& p) {
      if (p.prepared || p.job || p.failed || m_frame - p.last_used <= kKeepUnusedFrames) return false;
      if (p.texture) SDL_DestroyTexture(p.texture);
      return true;
    });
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
