#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "../../support/program_run.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/sprite.hpp"
#include "platform/render/font_cache.hpp"
#include "platform/render/picture_disk_cache.hpp"
#include "platform/render/picture_loader.hpp"
#include "platform/render/quad_builder.hpp"
#include "platform/render/render_module.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/sdl_render_backend.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

// A 100 x 50 picture: red on its left half, blue on its right.
constexpr const char* kHalves =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">)"
    R"(<rect x="0" y="0" width="50" height="50" fill="#ff0000"/><rect x="50" y="0" width="50" height="50" )"
    R"(fill="#0000ff"/></svg>)";

Raster Pixels(int w, int h, std::uint8_t seed) {
  Raster r;
  r.width = w;
  r.height = h;
  for (int i = 0; i < w * h * 4; ++i) r.rgba.push_back(static_cast<std::uint8_t>(seed + i));
  return r;
}

const std::uint8_t* PixelOf(const Raster& r, int x, int y) {
  return &r.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(r.width) + static_cast<std::size_t>(x)) * 4];
}

TEST(PictureDiskCacheTest, AStoredPictureComesBackAtItsSizeAndOtherContentMisses) {
  ScratchDir dir("zr_picture_cache");
  const PictureDiskCache cache((dir / "pictures").string());
  const std::uint64_t a = PictureDiskCache::ContentHash("<svg>a</svg>");
  const std::uint64_t b = PictureDiskCache::ContentHash("<svg>b</svg>");
  ASSERT_NE(a, b);
  const Raster small = Pixels(4, 3, 1), large = Pixels(8, 6, 7);
  ASSERT_TRUE(cache.Store(a, small));
  ASSERT_TRUE(cache.Store(a, large));
  const auto back = cache.Load(a, 4, 3);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->rgba, small.rgba);
  EXPECT_EQ(cache.Load(a, 8, 6)->rgba, large.rgba);
  EXPECT_FALSE(cache.Load(a, 5, 3).has_value());
  EXPECT_FALSE(cache.Load(b, 4, 3).has_value());
  EXPECT_EQ(cache.Sizes(a), (std::vector<std::pair<int, int>>{{8, 6}, {4, 3}}));
  EXPECT_TRUE(cache.Sizes(b).empty());
  // No folder, no cache: nothing is kept and nothing breaks.
  const PictureDiskCache none("");
  EXPECT_FALSE(none.Store(a, small));
  EXPECT_FALSE(none.Load(a, 4, 3).has_value());
}

// A torn, truncated, overwritten or foreign file is no picture: the loader ignores it,
// rasterises again and writes a good file over it.
TEST(PictureDiskCacheTest, ACorruptCacheFileIsIgnoredAndReplaced) {
  ScratchDir dir("zr_picture_cache");
  const std::string svg = dir.Write("halves.svg", kHalves);
  const PictureDiskCache cache((dir / "pictures").string());
  PictureLoader::Job job;
  job.file = svg;
  job.width = 20;
  job.height = 10;
  const PictureLoader::Result first = PictureLoader::Run(cache, job);
  ASSERT_TRUE(first.error.empty()) << first.error;
  EXPECT_FALSE(first.from_disk);
  const std::uint64_t content = PictureDiskCache::ContentHash(kHalves);
  const fs::path file = dir.Path() / "pictures";
  fs::path stored;
  for (const auto& e : fs::recursive_directory_iterator(file)) {
    if (e.is_regular_file()) stored = e.path();
  }
  ASSERT_FALSE(stored.empty());
  std::string good;
  {
    std::ifstream in(stored, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string flipped = good;
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5a);
  std::string wrong_magic = good;
  wrong_magic[0] = 'X';
  std::string wrong_size = good;
  wrong_size[8] = static_cast<char>(wrong_size[8] + 1);
  for (const Case& c : {Case{"empty", ""}, Case{"truncated", good.substr(0, good.size() - 7)},
                        Case{"a pixel changed", flipped}, Case{"another format", wrong_magic},
                        Case{"another size in the header", wrong_size}, Case{"bytes after the pixels", good + "xx"}}) {
    SCOPED_TRACE(c.what);
    std::ofstream(stored, std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_FALSE(cache.Load(content, 20, 10).has_value());
    const PictureLoader::Result again = PictureLoader::Run(cache, job);
    EXPECT_FALSE(again.from_disk);
    EXPECT_EQ(again.raster.rgba, first.raster.rgba);
    const PictureLoader::Result replaced = PictureLoader::Run(cache, job);
    EXPECT_TRUE(replaced.from_disk);
    EXPECT_EQ(replaced.raster.rgba, first.raster.rgba);
  }
}

// Trimming removes the least recently used rasters first (a load counts as a use) down
// to the limit, never one this run has used, and leaves what is not the cache's own
// alone: a corrupt raster is a raster like any other, a stray file is not counted.
TEST(PictureDiskCacheTest, TrimmingRemovesTheLeastRecentlyUsedAndLeavesForeignFilesAlone) {
  ScratchDir dir("zr_picture_cache");
  const fs::path folder = dir.Path() / "pictures";
  const PictureDiskCache cache(folder.string());
  const auto now = fs::file_time_type::clock::now();
  // Ten rasters of one picture, the first used longest ago.
  const std::uint64_t content = PictureDiskCache::ContentHash("<svg>trim</svg>");
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(cache.Store(content, Pixels(10 + i, 10, 3)));
  const fs::path pictures = fs::directory_iterator(folder)->path();
  std::vector<fs::path> files;
  for (int i = 0; i < 10; ++i) {
    files.push_back(pictures / (std::to_string(10 + i) + "x10.rgba"));
    fs::last_write_time(files.back(), now - std::chrono::hours(100 - i));
  }
  // The oldest is read again: now the most recently used.
  ASSERT_TRUE(cache.Load(content, 10, 10).has_value());
  // A corrupt raster used long ago, a write another process left behind, a fresh one
  // under way, and files that are not the cache's.
  const fs::path corrupt = pictures / "99x99.rgba";
  std::ofstream(corrupt) << "not a picture";
  fs::last_write_time(corrupt, now - std::chrono::hours(200));
  const fs::path stale = pictures / "12x10.rgba.tmp77_1";
  std::ofstream(stale) << "half";
  fs::last_write_time(stale, now - std::chrono::hours(3));
  const fs::path fresh = pictures / "13x10.rgba.tmp78_2";
  std::ofstream(fresh) << "half";
  fs::create_directories(folder / "holiday");
  std::ofstream(folder / "holiday" / "10x10.rgba") << "mine";
  std::ofstream(folder / "notes.txt") << "mine too";
  fs::last_write_time(folder / "notes.txt", now - std::chrono::hours(300));

  // Room for five: the corrupt one and the five used longest ago after the first go.
  std::uint64_t room = fs::file_size(files[0]);
  for (int i = 6; i < 10; ++i) room += fs::file_size(files[i]);
  const PictureDiskCache::TrimResult trim = cache.Trim(room, now);
  EXPECT_EQ(trim.removed, 1u + 5u + 1u);  // the stale write too
  EXPECT_EQ(trim.kept_bytes, room);
  EXPECT_FALSE(fs::exists(corrupt));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(fresh));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(fs::exists(files[i]), i == 0 || i >= 6) << i;
  EXPECT_TRUE(cache.Load(content, 16, 10).has_value());
  EXPECT_TRUE(fs::exists(folder / "holiday" / "10x10.rgba"));
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));

  // What this run used stays over the limit; with nothing left the folder goes.
  EXPECT_EQ(cache.Trim(0, now - std::chrono::minutes(1)).removed, 3u);
  EXPECT_TRUE(fs::exists(files[0]));
  EXPECT_TRUE(fs::exists(files[6]));  // loaded above: in use
  fs::remove(fresh);
  EXPECT_EQ(cache.Trim(0, now + std::chrono::hours(1)).removed, 2u);
  EXPECT_FALSE(fs::exists(pictures));
  // No folder at all, or none given: nothing to do.
  EXPECT_EQ(PictureDiskCache((dir.Path() / "none").string()).Trim(0, now).removed, 0u);
  EXPECT_EQ(PictureDiskCache("").Trim(0, now).removed, 0u);
}

// A soft picture is rasterised at the share of its drawn size its SVG names; a missing,
// unreadable or out-of-range share keeps it whole (or at the smallest share).
TEST(PictureSizeTest, ASoftPictureIsRasterisedAtTheShareOfItsDrawnSizeItNames) {
  ScratchDir dir("zr_picture_soft");
  fs::create_directories(dir / "Sprites");
  Resources::AddRoot(dir.Path().string());
  Engine engine;
  struct Case {
    const char* attribute;
    float scale;
  };
  int n = 0;
  for (const Case& c :
       {Case{"", 1.0f}, Case{R"( data-raster-scale="0.25")", 0.25f}, Case{R"( data-raster-scale = " 0.5 ")", 0.5f},
        Case{R"( data-raster-scale="0")", 1.0f}, Case{R"( data-raster-scale="7")", 1.0f},
        Case{R"( data-raster-scale="0.0001")", 0.0625f}, Case{R"( data-raster-scale="1e99")", 1.0f},
        Case{R"( data-raster-scale="0.2.5")", 1.0f}, Case{R"( data-raster-scale="soft")", 1.0f}}) {
    SCOPED_TRACE(c.attribute);
    const std::string name = "Soft" + std::to_string(n++);
    dir.Write("Sprites/" + name + ".svg", std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" )") +
                                              R"(height="300" viewBox="0 0 400 300")" + c.attribute +
                                              R"(><rect width="400" height="300" fill="#ccc"/></svg>)");
    const Sprite* sprite = Sprite::Load("Sprites/" + name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->RasterScale(), c.scale);
    const TextureKey key = QuadBuilder::SpriteKey(sprite, 800.0f, 600.0f);
    // Drawn sizes go in steps of an eighth of an octave.
    EXPECT_NEAR(key.width, 800.0f * c.scale, 800.0f * c.scale * 0.1f);
    EXPECT_NEAR(key.height, 600.0f * c.scale, 600.0f * c.scale * 0.1f);
  }
}

// The size asked for is the size made, each side on its own (a stretched picture), and
// a changed file is rasterised anew rather than read from the cache.
TEST(PictureLoaderTest, APictureIsRasterisedAtTheSizeAskedAndAChangedFileMissesTheCache) {
  ScratchDir dir("zr_picture_loader");
  const std::string svg = dir.Write("halves.svg", kHalves);
  PictureLoader loader((dir / "pictures").string(), 2);
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{100, 50}, Case{40, 60}, Case{200, 20}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const std::uint64_t id = loader.Request({svg, c.w, c.h, false});
    ASSERT_TRUE(loader.WaitFor(id, std::chrono::seconds(10)));
    const auto results = loader.TakeFinished();
    ASSERT_EQ(results.size(), 1u);
    const Raster& r = results[0].raster;
    ASSERT_EQ(r.width, c.w);
    ASSERT_EQ(r.height, c.h);
    // Red up to the middle, blue after it, over the whole height.
    for (const int y : {0, c.h / 2, c.h - 1}) {
      EXPECT_GT(PixelOf(r, c.w / 4, y)[0], 200);
      EXPECT_LT(PixelOf(r, c.w / 4, y)[2], 50);
      EXPECT_GT(PixelOf(r, c.w * 3 / 4, y)[2], 200);
      EXPECT_LT(PixelOf(r, c.w * 3 / 4, y)[0], 50);
    }
  }
  PictureLoader::Job job{svg, 40, 60, false};
  EXPECT_TRUE(PictureLoader::Run(loader.DiskCache(), job).from_disk);
  std::string green = kHalves;
  green.replace(green.find("#ff0000"), 7, "#00ff00");
  dir.Write("halves.svg", green);
  const PictureLoader::Result changed = PictureLoader::Run(loader.DiskCache(), job);
  EXPECT_FALSE(changed.from_disk);
  EXPECT_GT(PixelOf(changed.raster, 10, 30)[1], 200);
  EXPECT_LT(PixelOf(changed.raster, 10, 30)[0], 50);
  EXPECT_EQ(PictureLoader::Run(loader.DiskCache(), {(dir / "missing.svg").string(), 10, 10, false}).raster.rgba.size(),
            0u);
}

// A scene with a spawner: the template's picture is made before the first frame with
// the scene's own, so nothing is asked for while it plays, a second start reads every
// picture from the disk cache, and a picture first shown later is drawn once it is
// ready without holding a frame up.
class PicturePreparingTest : public ::testing::Test {
 protected:
  struct Run {
    std::size_t loaded = 0, from_disk = 0, late = 0, missing = 0, zombies = 0;
  };

  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }

  SDL_Color PixelAt(int x, int y) const {
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  // Plays the fixture for `frames`; with `late_sprite`, shows that picture on the
  // object "Late" from then on, for `late_frames` more (drawn in each frame).
  Run Play(int frames, const char* late_sprite = nullptr, int late_frames = 0) {
    Engine engine;
    Screen::SetSize(640, 360);
    auto owned = std::make_unique<SdlRenderBackend>(renderer, engine.Module<FontCache>(), (dir / "pictures").string());
    SdlRenderBackend& backend = *owned;
    engine.Module<RenderModule>().SetBackend(std::move(owned));
    engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
      return ObjectBuilder::LoadScene(std::string(ZR_FIXTURE_DIR) + "/" + name + ".json", scene);
    });
    EXPECT_TRUE(engine.LoadSceneNow("pictures_spawned"));
    for (int i = 0; i < frames; ++i) engine.Tick(1.0 / 60.0);
    Run run;
    for (const SpriteRenderer* s : engine.FindObjectsOfType<SpriteRenderer>()) {
      if (s->GetSprite() && s->GetSprite()->ResourcePath() == "Sprites/RenderShowcase/Zombie") ++run.zombies;
    }
    if (late_sprite) {
      Object* late = nullptr;
      engine.ForEachActiveObject([&](Object& o) {
        if (o.Name() == "Late") late = &o;
      });
      EXPECT_NE(late, nullptr);
      if (late) late->GetComponent<SpriteRenderer>()->SetSprite(Sprite::Load(late_sprite));
      const auto before = backend.LoadedPictures();
      const SDL_Color background = PixelAt(320, 90);
      engine.Tick(1.0 / 60.0);
      // Not ready in its first frame, so not drawn there: the frame did not wait.
      EXPECT_EQ(backend.MissingPictures(), 1u);
      const SDL_Color first = PixelAt(320, 90);
      EXPECT_EQ(first.r, background.r);
      EXPECT_EQ(first.g, background.g);
      for (int i = 0; i < late_frames && backend.LoadedPictures() == before; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        engine.Tick(1.0 / 60.0);
      }
      engine.Tick(1.0 / 60.0);
      EXPECT_GT(backend.LoadedPictures(), before);
      // #7fa35a, the late picture's green.
      const SDL_Color shown = PixelAt(320, 90);
      EXPECT_EQ(shown.r, 0x7f);
      EXPECT_EQ(shown.g, 0xa3);
    }
    run.loaded = backend.LoadedPictures();
    run.from_disk = backend.PicturesFromDisk();
    run.late = backend.LatePictures();
    run.missing = backend.MissingPictures();
    engine.Shutdown();
    return run;
  }

  ScratchDir dir{"zr_picture_preparing"};
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(PicturePreparingTest, TheSpawnedTemplatesPictureIsReadyBeforeTheFirstFrame) {
  const Run cold = Play(90);
  EXPECT_EQ(cold.zombies, 3u);
  EXPECT_GE(cold.loaded, 2u);
  EXPECT_EQ(cold.from_disk, 0u);
  EXPECT_EQ(cold.late, 0u);
  EXPECT_EQ(cold.missing, 0u);
  const Run warm = Play(90);
  EXPECT_EQ(warm.zombies, 3u);
  EXPECT_EQ(warm.loaded, cold.loaded);
  EXPECT_EQ(warm.from_disk, warm.loaded);
  EXPECT_EQ(warm.late, 0u);
}

// Sizes earlier runs stored of a picture come back with it only where no raster of it
// already stands in: smaller ones (another scene's, an object drawn smaller) would only
// take memory.
TEST_F(PicturePreparingTest, AStoredSizeThePreparedRasterStandsInForIsNotMade) {
  const Run cold = Play(90);
  const auto file = Resources::FindFile("Sprites/RenderShowcase/Zombie", {".svg"});
  ASSERT_TRUE(file.has_value());
  std::string bytes;
  {
    std::ifstream in(*file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::uint64_t content = PictureDiskCache::ContentHash(bytes);
  const PictureDiskCache cache((dir / "pictures").string());
  const auto prepared = cache.Sizes(content);
  ASSERT_EQ(prepared.size(), 1u);
  const auto [w, h] = prepared.front();
  for (const auto& [sw, sh] : {std::pair{w - 3, h - 3}, std::pair{w * 3 / 4, h * 3 / 4}, std::pair{w * 2, h * 2}}) {
    ASSERT_TRUE(cache.Store(content, Pixels(sw, sh, 9)));
  }
  const Run warm = Play(90);
  EXPECT_EQ(warm.loaded, cold.loaded + 1);  // the larger one
  EXPECT_EQ(warm.late, 0u);
}

TEST_F(PicturePreparingTest, APictureFirstShownLaterIsDrawnOnceReadyWithoutHoldingTheFrame) {
  const Run run = Play(10, "Sprites/AnimTest/Closed", 200);
  EXPECT_EQ(run.late, 1u);
  EXPECT_EQ(run.missing, 1u);
}

// A level in a window with the built-in player, one player or two on a split screen:
// every picture it draws was made ready before its first frame (the second player's
// camera, half-screen HUD and weapons included), so none is asked for while it plays.
TEST(PicturePreparingLevelTest, ALevelAsksForNoPictureAfterItsFirstFrame) {
  for (const auto& [level, players] :
       {std::pair{"level_2", "1"}, std::pair{"level_6", "1"}, std::pair{"level_6", "2"}}) {
    SCOPED_TRACE(std::string(level) + ", players " + players);
    ScratchDir dir(std::string("zr_level_pictures_") + level + "_" + players);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    const int code = RunProgram(ZR_BINARY,
                                {"--scene", level, "--autoplay", "--autoplay-players", players, "--seed", "1",
                                 "--seconds", "8", "--data-dir", (dir / "data").string()},
                                (dir / "stderr.txt").string());
    ::unsetenv("SDL_VIDEODRIVER");
    ASSERT_EQ(code, 0);
    std::ifstream in(dir / "stderr.txt");
    std::string line, pictures;
    while (std::getline(in, line)) {
      if (line.find("Pictures: ") != std::string::npos) pictures = line;
    }
    EXPECT_NE(pictures.find(" made "), std::string::npos) << pictures;
    EXPECT_NE(pictures.find(", 0 asked for after a scene's first frame"), std::string::npos) << pictures;
  }
}

}  // namespace
}  // namespace zr
