/*
 * Checks the renderer by running whole frames and reading back the draw list they leave behind.
 * The fixture sets a 1280x720 screen, a camera and a loaded sprite; a test adds objects, ticks the
 * engine, then compares quads, batches, clears and texture coordinates with numbers worked out by
 * hand. Changes to the scene show up in the list only after another tick or an explicit render
 * call. The particle tests configure a system while its object is inactive, then activate it to
 * start playback.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/engine.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/sprite.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/render_module.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace zr {
namespace {

// gtest builds a new fixture for each test, so objects and the last frame do not carry over. With
// the camera at x 0, y 0, the world origin lands on pixel 640, 360, and the expected positions
// below count from there.
class RenderModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjectSettings::Load();
    Screen::SetSize(1280, 720);
    Object* cam = engine.CreateObject("Cam");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    crate = Sprite::Load("Sprites/RenderShowcase/Crate");
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use the
    // sprite without checking it for null.
    ASSERT_NE(crate, nullptr);
  }
  // Places the crate at z 0, ten units in front of the fixture's camera. The defaults suit tests
  // that don't care about sorting; the returned renderer lets a caller change it before the first
  // tick.
  SpriteRenderer* Add(const char* name, Vector2 at, const char* layer = "Default", int order = 0, bool by_y = false) {
    Object* o = engine.CreateObject(name);
    o->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* s = o->AddComponent<SpriteRenderer>();
    s->SetSprite(crate);
    s->SetSortingLayer(layer);
    s->SetSortingOrder(order);
    s->SetSortByY(by_y);
    return s;
  }
  // Left edge (pixels) of each quad drawn, in draw order.
  std::vector<float> DrawnLeftEdges() {
    std::vector<float> xs;
    const auto& v = engine.Module<RenderModule>().LastFrame().Vertices();
    // A quad takes four vertices in a row and its first two are the top corners, so the smaller x
    // of that pair is the left edge.
    for (std::size_t i = 0; i < v.size(); i += 4) xs.push_back(std::min(v[i].x, v[i + 1].x));
    return xs;
  }
  Engine engine;
  Sprite* crate = nullptr;
};

// The sprites are added out of drawing order, so insertion order cannot pass by accident. Floor
// comes first despite its order of 5, because the layer outranks the order. High at y 2 is drawn
// before Low at y -2, and OrderOne follows both although it stands highest, because order outranks
// height.
TEST_F(RenderModuleTest, LayersThenOrdersThenHeightDecideWhoDrawsOnTop) {
  Add("Effect", {4, 0}, "Effects");
  Add("Floor", {-4, 0}, "Floor", 5);
  Add("High", {-2, 2}, "Characters", 0, true);
  Add("Low", {0, -2}, "Characters", 0, true);
  Add("OrderOne", {2, 3}, "Characters", 1, true);
  engine.Tick(1.0 / 60);
  const float ppu = 72.0f;  // 720 pixels over 10 units
  const std::vector<float> left = DrawnLeftEdges();
  // A crate is 72 pixels wide, so its left edge lies 36 left of its centre. Floor gives 640 - 288
  // - 36 = 316, and the rest give 460, 604, 748 and 892.
  const std::vector<float> expected = {640 - 4 * ppu - 50 * 0.72f, 640 - 2 * ppu - 36, 640 - 36, 640 + 2 * ppu - 36,
                                       640 + 4 * ppu - 36};
  ASSERT_EQ(left.size(), expected.size());
  for (std::size_t i = 0; i < left.size(); ++i) EXPECT_NEAR(left[i], expected[i], 0.5f) << i;
}

TEST_F(RenderModuleTest, HiddenAndOffScreenSpritesAreNotDrawnAndMirroringSwapsTheTexture) {
  SpriteRenderer* shown = Add("Shown", {0, 0});
  // The view reaches about 8.9 units to either side (5 * 1280 / 720), so x 100 is far outside.
  // Hidden at x 1 is well inside, which leaves its disabled state as the only reason to skip it.
  Add("Far", {100, 0});
  Add("Hidden", {1, 0})->SetEnabled(false);
  shown->SetFlipX(true);
  engine.Tick(1.0 / 60);
  const auto& list = engine.Module<RenderModule>().LastFrame();
  ASSERT_EQ(list.QuadCount(), 1u);
  const auto& v = list.Vertices();
  EXPECT_LT(v[0].x, v[1].x);      // top-left corner first...
  EXPECT_FLOAT_EQ(v[0].u, 1.0f);  // ...showing the picture's right edge
  EXPECT_EQ(list.Batches()[0].texture.kind, TextureKey::Kind::Sprite);
  EXPECT_EQ(list.Batches()[0].texture.width, list.Batches()[0].texture.height);
  EXPECT_GE(list.Batches()[0].texture.width, 72);  // rasterised at least at its drawn size
}

TEST_F(RenderModuleTest, FillCutsTheSpriteAndOffsetScrollsWithWrapping) {
  SpriteRenderer* s = Add("Bar", {0, 0});
  s->SetFillAmount(0.25f);
  engine.Tick(1.0 / 60);
  {
    const auto& v = engine.Module<RenderModule>().LastFrame().Vertices();
    ASSERT_EQ(v.size(), 4u);
    // A quarter of 72 pixels is 18, and u stops at 0.25 too, so the picture is cut rather than
    // squeezed.
    EXPECT_NEAR(v[1].x - v[0].x, 72.0f * 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(v[1].u, 0.25f);
  }
  // The fill goes back to full first, so that the widths below come from the offset alone.
  s->SetFillAmount(1.0f);
  s->SetTextureOffset({0.25f, 0.0f});
  engine.Tick(1.0 / 60);
  const auto& v = engine.Module<RenderModule>().LastFrame().Vertices();
  ASSERT_EQ(v.size(), 8u);  // two pieces: the picture wraps around
  EXPECT_FLOAT_EQ(v[0].u, 0.25f);
  EXPECT_FLOAT_EQ(v[1].u, 1.0f);
  // The first piece shows u 0.25 to 1 over 54 pixels; the second, starting at vertex 4, shows the
  // remaining u 0 to 0.25.
  EXPECT_NEAR(v[1].x - v[0].x, 72.0f * 0.75f, 0.01f);
  EXPECT_FLOAT_EQ(v[4].u, 0.0f);
  EXPECT_FLOAT_EQ(v[5].u, 0.25f);
}

TEST_F(RenderModuleTest, SplitScreenDrawsTheWorldOncePerCameraInItsViewport) {
  Object* second = engine.CreateObject("Cam2");
  second->GetTransform().SetLocalPosition({0, 0, -10});
  Camera* c2 = second->AddComponent<Camera>();
  c2->SetRect({0.5f, 0, 0.5f, 1});
  // The higher depth puts this camera after the fixture's one, which is why index 1 in the clears
  // and batches below belongs to the right half.
  c2->SetDepth(1);
  engine.Module<RenderModule>().Cameras().front()->SetRect({0, 0, 0.5f, 1});
  Add("Crate", {0, 0});
  engine.Tick(1.0 / 60);
  const auto& list = engine.Module<RenderModule>().LastFrame();
  ASSERT_EQ(list.Clears().size(), 2u);
  EXPECT_EQ(list.Clears()[1].rect, (PixelRect{640, 0, 640, 720}));
  ASSERT_EQ(list.QuadCount(), 2u);
  // Halving the width leaves the height at 720, so a unit is still 72 pixels. The crate sits at
  // the centre of each half, 320 and 960, less its 36 pixel half width.
  EXPECT_NEAR(list.Vertices()[0].x, 320 - 36, 0.5f);
  EXPECT_NEAR(list.Vertices()[4].x, 960 - 36, 0.5f);
  EXPECT_EQ(list.Batches()[1].clip, (PixelRect{640, 0, 640, 720}));
}

TEST_F(RenderModuleTest, ParticlesOfOneSystemShareOneTextureWhateverTheirSize) {
  auto tmpl = std::make_unique<Object>("Sparks");
  // The object stays inactive until its fields are filled in, since activation starts the system
  // and fires the burst at time 0 with whatever values it then has.
  tmpl->SetActive(false);
  auto* ps = tmpl->AddComponent<ParticleSystem>();
  LoadContext ctx("test");
  const ClassInfo& info = ps->Class();
  info.FindField("m_rate")->read(ps, 0, ctx);
  info.FindField("m_bursts")->read(ps, nlohmann::json::parse(R"([{"time": 0, "count": 40}])"), ctx);
  info.FindField("m_size")->read(ps, nlohmann::json::parse("[0.1, 2]"), ctx);
  info.FindField("m_end_size")->read(ps, 0.2, ctx);
  info.FindField("m_speed")->read(ps, nlohmann::json::parse("[0, 1]"), ctx);
  info.FindField("m_sprite")->read(ps, nlohmann::json::parse(R"({"sprite": "Sprites/RenderShowcase/Crate"})"), ctx);
  engine.Adopt(std::move(tmpl))->SetActive(true);
  for (int i = 0; i < 20; ++i) engine.Tick(1.0 / 60);
  const DrawList& list = engine.Module<RenderModule>().LastFrame();
  // The rate is 0, so the single burst accounts for all 40 quads. One batch for them shows that
  // differing sizes did not lead to separate textures.
  ASSERT_EQ(list.QuadCount(), 40u);
  ASSERT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(list.Batches()[0].texture.sprite, crate);
}

TEST_F(RenderModuleTest, WithDrawingEveryFrameOffOnlyAnAskedFrameIsBuilt) {
  Add("Crate", {0, 0});
  RenderModule& render = engine.Module<RenderModule>();
  render.SetDrawsEveryFrame(false);
  engine.Tick(1.0 / 60);
  // The tick still runs the engine but leaves the frame empty; the direct call below then builds
  // it without another tick.
  EXPECT_EQ(render.LastFrame().QuadCount(), 0u);
  render.RenderFrame(false);
  EXPECT_EQ(render.LastFrame().QuadCount(), 1u);
}

TEST(ParticleSystemTest, PlaysOnEnableStopsEmittingAndEndsWhenTheLastParticleDies) {
  Engine engine;
  auto tmpl = std::make_unique<Object>("Puff");
  tmpl->SetActive(false);
  auto* ps = tmpl->AddComponent<ParticleSystem>();
  LoadContext ctx("test");
  const ClassInfo& info = ps->Class();
  info.FindField("m_looping")->read(ps, false, ctx);
  info.FindField("m_duration")->read(ps, 0.5, ctx);
  info.FindField("m_rate")->read(ps, 0, ctx);
  info.FindField("m_bursts")->read(ps, nlohmann::json::parse(R"([{"time": 0, "count": 5}])"), ctx);
  info.FindField("m_lifetime")->read(ps, nlohmann::json::parse("[1, 1]"), ctx);
  Object* o = engine.Adopt(std::move(tmpl));
  o->SetActive(true);
  EXPECT_TRUE(ps->IsPlaying());  // already before the first update
  EXPECT_EQ(ps->ParticleCount(), 5);
  for (int i = 0; i < 40; ++i) engine.Tick(1.0 / 60);  // 0.67 s: emission over, particles alive
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_TRUE(ps->IsPlaying());
  // That makes 70 ticks, about 1.17 s, which is past the one second lifetime of the burst
  // particles.
  for (int i = 0; i < 30; ++i) engine.Tick(1.0 / 60);
  EXPECT_FALSE(ps->IsPlaying());

  o->SetActive(false);
  o->SetActive(true);  // a pooled effect starts over
  EXPECT_EQ(ps->ParticleCount(), 5);
  ps->Stop();
  engine.Tick(1.0 / 60);
  EXPECT_EQ(ps->ParticleCount(), 5);  // stopping keeps the live ones
  EXPECT_TRUE(ps->IsPlaying());
}

}  // namespace
}  // namespace zr
