#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/render/picture_loader.hpp"
#include "platform/render/render_backend.hpp"

namespace zr {

class FontCache;
class Sprite;

// Draws a frame's list through an SDL renderer (a window's or a software one) with
// SDL_RenderGeometry, one call per batch.
//
// Pictures are rasterised by a PictureLoader on threads of their own: those a scene
// can show are asked for when it loads (PreparePictures) and kept until the next scene;
// the first frame after waits for the pictures it draws, later frames never wait: a
// picture asked for late is drawn once it is ready, meanwhile from another size of it
// when there is one. A raster a little larger than a size stands in for it. Texts are rasterised when first drawn.
// Textures not prepared are dropped after a while unused.
class SdlRenderBackend : public RenderBackend {
 public:
  static constexpr std::uint64_t kKeepUnusedFrames = 180;
  // The longest the first frame of a scene (or a complete frame) waits for a picture.
  static constexpr std::chrono::milliseconds kLongestWait{5000};
  // Textures made per frame in play, at most this long, so a burst of finished
  // pictures is spread over frames.
  static constexpr double kUploadSecondsPerFrame = 0.002;
  // A prepared picture is also made ready at the sizes earlier runs drew it at (from
  // the disk cache): at most this many more, each side from half its size to this
  // many times.
  static constexpr std::size_t kMostStoredSizes = 4;
  static constexpr int kLargestStoredFactor = 8;
  // A raster from the size asked for up to this many times as large on each side
  // stands in for it.
  static constexpr int kLargestStandIn = 8;
  // A side of a raster this long or shorter stands in for any shorter one (a bar
  // emptying to a sliver, a spark fading to a dot): so few pixels shrink cleanly.
  static constexpr int kSmallStandIn = 128;

  SdlRenderBackend(SDL_Renderer* renderer, FontCache& fonts,
                   const std::string& picture_cache_folder = PictureDiskCache::DefaultFolder());
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  void Submit(const DrawList& list) override;
  void Present() override;
  bool SaveScreenshot(const std::string& file) override;
  void PreparePictures(const std::vector<TextureKey>& pictures) override;
  void PrepareMorePictures(const std::vector<TextureKey>& pictures) override;
  void FinishPreparing() override;
  void PrepareTexts(const std::vector<TextureKey>& lines) override;
  void RequireCompleteFrame() override { m_complete_frame = true; }

  // Sizes of pictures asked for after the first frame of the scene: what preparing
  // missed; and of those, the ones with no other size to stand in (not drawn until
  // ready).
  std::size_t LatePictures() const { return m_late_pictures; }
  std::size_t MissingPictures() const { return m_missing_pictures; }
  // Pictures rasterised or read from the disk cache, and of those read from the disk.
  std::size_t LoadedPictures() const { return m_loaded_pictures; }
  std::size_t PicturesFromDisk() const { return m_pictures_from_disk; }
  std::size_t TextureCount() const;

 private:
  enum class Wait { Never, ForAStandIn, ForTheExactSize };
  struct Picture {
    int asked_width = 0;  // the size asked for (0 x 0: a PNG at its own size)
    int asked_height = 0;
    int width = 0;  // the raster's, once ready
    int height = 0;
    SDL_Texture* texture = nullptr;
    std::uint64_t job = 0;  // while it is being made
    bool failed = false;
    bool prepared = false;  // kept for the open scene
    std::uint64_t last_used = 0;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t last_used = 0;
    bool prepared = false;  // kept for the open scene
  };

  // Whether a raster of this size may be drawn for the asked one: from the size asked
  // for up to several times as large on each side, or any size for a short side.
  static bool StandsIn(int raster_width, int raster_height, int width, int height) {
    const auto side = [](int raster, int asked) {
      return raster >= asked - 1 && (raster <= kLargestStandIn * asked + 1 || raster <= kSmallStandIn);
    };
    return side(raster_width, width) && side(raster_height, height);
  }
  SDL_Texture* Resolve(const TextureKey& key, Wait wait);
  Entry& TextureFor(const TextureKey& key);
  SDL_Texture* ResolvePicture(const TextureKey& key, Wait wait);
  // The ready raster nearest the key's size and whether it may stand in for it.
  Picture* Nearest(std::vector<Picture>& pictures, const TextureKey& key, bool exact, bool& good) const;
  // Asks the loader for the key's size unless it is under way or made (at that very
  // size when `exact`).
  void Ask(const TextureKey& key, bool prepared, bool exact);
  // Asks for the sizes of a prepared picture that the disk cache holds.
  void AskStoredSizes(const Sprite* sprite, int width, int height, const std::vector<std::pair<int, int>>& sizes);
  // Turns finished rasters into textures: all of them, or as many as the time allows.
  void TakeFinished(bool all);
  SDL_Texture* Make(const TextureKey& key);
  SDL_Texture* FromSurface(SDL_Surface* surface);
  void Purge();

  SDL_Renderer* m_renderer;
  FontCache& m_fonts;
  PictureLoader m_loader;
  std::unordered_map<const Sprite*, std::vector<Picture>> m_pictures;
  std::unordered_map<std::uint64_t, const Sprite*> m_jobs;
  // Finished rasters not yet made textures.
  std::deque<PictureLoader::Result> m_finished;
  std::unordered_map<std::string, Entry> m_textures;
  std::uint64_t m_frame = 0;
  std::uint64_t m_scene_first_frame = 1;
  bool m_complete_frame = false;
  std::size_t m_late_pictures = 0;
  std::size_t m_missing_pictures = 0;
  std::size_t m_prepared_scenes = 0;
  std::size_t m_loaded_pictures = 0;
  std::size_t m_pictures_from_disk = 0;
};

}  // namespace zr
