#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "../../support/program_run.hpp"

namespace zr {
namespace {

struct ShowcaseRun {
  explicit ShowcaseRun(const std::string& tag) : dir(std::make_unique<ScratchDir>("zr_showcase_" + tag)) {}
  // Holds the screenshot as long as the run is kept.
  std::unique_ptr<ScratchDir> dir;
  nlohmann::json dump;
  std::string screenshot;
};

// Runs the showcase scene for 2 s: a scripted click changes the status text. The
// windowed run draws through SDL's dummy video driver.
ShowcaseRun RunShowcase(bool windowed, const std::string& tag) {
  ShowcaseRun run(tag);
  run.screenshot = (*run.dir / "shot.png").string();
  const std::string fixture = ZR_FIXTURE_DIR;
  std::vector<std::string> args = {"--scene-file", fixture + "/render_showcase.json",
                                   "--input",      fixture + "/render_showcase_input.json",
                                   "--seconds",    "2",
                                   "--screenshot", run.screenshot};
  if (!windowed) {
    args.insert(args.begin(), "--headless");
    run.dump = RunForDump(*run.dir, args);
    return run;
  }
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const std::optional<std::string> saved = driver ? std::optional<std::string>(driver) : std::nullopt;
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  run.dump = RunForDump(*run.dir, args);
  if (saved) {
    ::setenv("SDL_VIDEODRIVER", saved->c_str(), 1);
  } else {
    ::unsetenv("SDL_VIDEODRIVER");
  }
  return run;
}

std::string StatusText(const nlohmann::json& dump) {
  for (const auto& o : dump["objects"]) {
    if (o["path"] == "Canvas/Status") return o["components"]["Text"]["m_text"];
  }
  return "";
}

SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* px = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
  SDL_Color c{px[0], px[1], px[2], px[3]};
  SDL_FreeSurface(rgba);
  return c;
}

TEST(WindowedRun, WindowAndHeadlessRunsKeepTheSameStateAndTheWindowShowsIt) {
  const ShowcaseRun windowed = RunShowcase(true, "window");
  const ShowcaseRun headless = RunShowcase(false, "headless");
  ASSERT_TRUE(windowed.dump.is_object());
  ASSERT_TRUE(headless.dump.is_object());
  EXPECT_EQ(StatusText(headless.dump), "Нажато! Basıldı!");
  // Frame times differ (measured against simulated), the scene's state does not.
  EXPECT_EQ(windowed.dump["objects"], headless.dump["objects"]);
  EXPECT_EQ(windowed.dump["log"], headless.dump["log"]);

  for (const std::string& file : {windowed.screenshot, headless.screenshot}) {
    SCOPED_TRACE(file);
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    // The health bar at the top right is filled to 0.3: red, then its dark back.
    const SDL_Color fill = PixelAt(shot, 980, 40);
    const SDL_Color back = PixelAt(shot, 1150, 40);
    EXPECT_GT(fill.r, 200);
    EXPECT_LT(fill.g, 100);
    EXPECT_LT(back.r, 50);
    // The two cameras clear their halves with their own colours.
    const SDL_Color left = PixelAt(shot, 20, 400);
    const SDL_Color right = PixelAt(shot, 1260, 700);
    EXPECT_EQ(left.r, 0x23);
    EXPECT_EQ(right.r, 0x2c);
    SDL_FreeSurface(shot);
  }
}

}  // namespace
}  // namespace zr
