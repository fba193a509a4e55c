#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "platform/render/render_backend.hpp"

namespace zr {

class FontCache;

// Draws a frame's list through an SDL renderer (a window's or a software one) with
// SDL_RenderGeometry, one call per batch. Textures are made on first use, per
// sprite and pixel size or per text line, and dropped after a while unused.
class SdlRenderBackend : public RenderBackend {
 public:
  static constexpr std::uint64_t kKeepUnusedFrames = 180;

  SdlRenderBackend(SDL_Renderer* renderer, FontCache& fonts);
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  void Submit(const DrawList& list) override;
  void Present() override;
  bool SaveScreenshot(const std::string& file) override;
  std::size_t TextureCount() const { return m_textures.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t last_used = 0;
  };

  SDL_Texture* Resolve(const TextureKey& key);
  SDL_Texture* Make(const TextureKey& key);
  SDL_Texture* FromSurface(SDL_Surface* surface);
  void Purge();

  SDL_Renderer* m_renderer;
  FontCache& m_fonts;
  std::unordered_map<std::string, Entry> m_textures;
  std::uint64_t m_frame = 0;
};

}  // namespace zr
