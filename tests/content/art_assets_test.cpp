#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/json_file.hpp"
#include "platform/data/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

// Resource paths ("Sprites/Weapons/MIP400") of every file with the extension below a
// folder of the shipped assets, subfolders included.
std::vector<std::string> AssetFilesBelow(const std::string& folder, const std::string& extension) {
  std::vector<std::string> out;
  const fs::path root(ZR_ASSET_DIR);
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
    fs::path rel = fs::relative(entry.path(), root);
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
  return out;
}

// Share of pixels that are not fully transparent when the picture is rasterised as the
// game does; a broken path or a drawing outside the view box leaves it near zero.
double CoveredShare(const std::string& file, Vector2 size) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return 0.0;
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, static_cast<int>(size.x), static_cast<int>(size.y));
  SDL_RWclose(rw);
  if (!raw) return 0.0;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba) return 0.0;
  long covered = 0;
  const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) covered += pixels[y * rgba->pitch + x * 4 + 3] > 0 ? 1 : 0;
  }
  const double share = static_cast<double>(covered) / (static_cast<double>(rgba->w) * rgba->h);
  SDL_FreeSurface(rgba);
  return share;
}

TEST(ArtAssets, EverySpriteHasItsOwnSizeAndPivotAndDrawsSomething) {
  Engine engine;
  int checked = 0;
  for (const char* folder : {"Sprites/Characters", "Sprites/Weapons", "Sprites/Effects", "Sprites/Pickups",
                             "Sprites/Arena", "Sprites/Icons/Buffs", "Sprites/Hazards", "Sprites/Enemies/Boss",
                             "Sprites/Enemies/MiniBoss", "Sprites/Enemies/Egg"}) {
    for (const std::string& path : AssetFilesBelow(folder, ".svg")) {
      SCOPED_TRACE(path);
      Sprite* sprite = Sprite::Load(path);
      ASSERT_NE(sprite, nullptr);
      // Without these attributes the loader falls back to 100 x 100 and the centre.
      const auto text = ReadTextFile(sprite->File());
      ASSERT_TRUE(text.has_value());
      EXPECT_NE(text->find("viewBox=\""), std::string::npos);
      EXPECT_NE(text->find("data-pivot=\""), std::string::npos);
      const Vector2 size = sprite->PixelSize();
      EXPECT_GE(size.x, 8.0f);
      EXPECT_GE(size.y, 8.0f);
      EXPECT_LE(size.x, 400.0f);
      EXPECT_LE(size.y, 400.0f);
      const Vector2 pivot = sprite->Pivot();
      EXPECT_TRUE(pivot.x >= 0.0f && pivot.x <= 1.0f && pivot.y >= 0.0f && pivot.y <= 1.0f);
      EXPECT_GT(CoveredShare(sprite->File(), size), 0.02);
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

// Shapes the body templates and guns rely on: characters stand 2 units tall on their
// feet; a gun is held at the grip on its barrel line with the muzzle at the right.
TEST(ArtAssets, BodiesStandOnTheirFeetAndGunsAreHeldAtTheGrip) {
  Engine engine;
  for (const std::string& path : AssetFilesBelow("Sprites/Characters", ".svg")) {
    if (!path.ends_with("/Body")) continue;
    SCOPED_TRACE(path);
    const Sprite* body = Sprite::Load(path);
    EXPECT_FLOAT_EQ(body->WorldSize().y, 2.0f);
    EXPECT_FLOAT_EQ(body->Pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(body->Pivot().y, 0.0f);
  }
  for (const std::string& path : AssetFilesBelow("Sprites/Weapons", ".svg")) {
    SCOPED_TRACE(path);
    const Sprite* gun = Sprite::Load(path);
    EXPECT_GE(gun->PixelSize().x, 60.0f);
    EXPECT_LE(gun->PixelSize().x, 120.0f);
    EXPECT_FLOAT_EQ(gun->Pivot().y, 0.5f);
    EXPECT_GT(gun->Pivot().x, 0.1f);
    EXPECT_LT(gun->Pivot().x, 0.5f);
  }
}

TEST(ArtAssets, EveryControllerLoadsWithoutComplaint) {
  Engine engine;
  int checked = 0;
  for (const std::string& path : AssetFilesBelow("Anim", ".json")) {
    SCOPED_TRACE(path);
    LogCapture log;
    const AnimatorController* controller = AnimatorController::Load(path);
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->States().empty());
    EXPECT_NE(controller->FindState(controller->DefaultState()), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// The body controller animates children by their fixed names (Cyrillic included): on a
// body skeleton every state must find all of its targets.
TEST(ArtAssets, BodyControllerFindsEveryPartOfABody) {
  Engine engine;
  Object* root = engine.CreateObject("Body");
  Object* sprites = engine.CreateObject("Sprites", root);
  engine.CreateObject("Тело", sprites)->AddComponent<SpriteRenderer>();
  Object* arm = engine.CreateObject("Arm", sprites);
  engine.CreateObject("ЛеваяРука", arm)->AddComponent<SpriteRenderer>();
  engine.CreateObject("ПраваяРука", arm)->AddComponent<SpriteRenderer>();
  arm->SetActive(false);  // the bare-hand arm is off while a gun is held
  engine.CreateObject("SlotGuns", sprites);
  LogCapture log;  // before the animator: it enters its default state when it gets the controller
  Animator* animator = root->AddComponent<Animator>();
  animator->SetController(AnimatorController::Load("Anim/Characters/Body"));
  ASSERT_NE(animator->Controller(), nullptr);

  for (const char* state : {"Idle", "Run", "Dead"}) {
    animator->Play(state);
    for (int i = 0; i < 10; ++i) engine.Tick(0.1);
    EXPECT_EQ(animator->CurrentState(), state);
  }
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  EXPECT_TRUE(animator->Controller()->FindState("Idle")->Loops());
  EXPECT_TRUE(animator->Controller()->FindState("Run")->Loops());
  EXPECT_FALSE(animator->Controller()->FindState("Dead")->Loops());
}

}  // namespace
}  // namespace zr
