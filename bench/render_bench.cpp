// A level-sized frame: 2,000 sprites in view drawn through the render layer (sorting,
// culling, batching, texture cache, SDL_RenderGeometry) against the same quads handed
// to SDL_RenderGeometry directly. Both draw with SDL's software renderer into memory,
// so the program needs no display.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/sprite.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/font_cache.hpp"
#include "platform/render/render_module.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/sdl_render_backend.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace {

namespace fs = std::filesystem;
constexpr int kSprites = 2000;

const char* kBody = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 120" data-pivot="0.5 0">
<rect x="10" y="30" width="40" height="86" rx="6" fill="#6d8f7e" stroke="#1b1b24" stroke-width="3"/>
<circle cx="30" cy="20" r="16" fill="#7fa35a" stroke="#1b1b24" stroke-width="3"/></svg>)";
const char* kCoin = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
<circle cx="20" cy="20" r="17" fill="#f5c542" stroke="#1b1b24" stroke-width="3"/></svg>)";

// The scene, the software renderer and our layer's backend on it.
struct Frame {
  Frame() {
    const fs::path dir = fs::temp_directory_path() / "zr_render_bench";
    fs::create_directories(dir / "Sprites");
    std::ofstream(dir / "Sprites" / "Body.svg") << kBody;
    std::ofstream(dir / "Sprites" / "Coin.svg") << kCoin;
    zr::Resources::AddRoot(ZR_ASSET_DIR);
    zr::Resources::AddRoot(dir.string());
    zr::ProjectSettings::Load();
    zr::Screen::SetSize(1280, 720);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    engine = std::make_unique<zr::Engine>();
    zr::Object* cam = engine->CreateObject("Cam");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<zr::Camera>();
    zr::Sprite* body = zr::Sprite::Load("Sprites/Body");
    zr::Sprite* coin = zr::Sprite::Load("Sprites/Coin");
    zr::Random::Seed(7);
    for (int i = 0; i < kSprites; ++i) {
      zr::Object* o = engine->CreateObject("S" + std::to_string(i));
      o->GetTransform().SetLocalPosition({zr::Random::Range(-8.5f, 8.5f), zr::Random::Range(-4.5f, 4.0f), 0});
      auto* s = o->AddComponent<zr::SpriteRenderer>();
      const bool is_body = i % 3 != 0;
      s->SetSprite(is_body ? body : coin);
      s->SetSortingLayer(is_body ? "Characters" : "Default");
      s->SetSortByY(is_body);
      s->SetFlipX(i % 2 == 0);
    }
    render = &engine->Module<zr::RenderModule>();
    render->SetBackend(std::make_unique<zr::SdlRenderBackend>(renderer, engine->Module<zr::FontCache>()));
  }
  ~Frame() {
    engine.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<zr::Engine> engine;
  zr::RenderModule* render = nullptr;
};

void BM_RenderLayerFrame(benchmark::State& state) {
  Frame f;
  f.render->RenderFrame(true);  // textures made once, as in a running game
  for (auto _ : state) f.render->RenderFrame(true);
  state.counters["quads"] = static_cast<double>(f.render->LastFrame().QuadCount());
  state.counters["batches"] = static_cast<double>(f.render->LastFrame().Batches().size());
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RenderLayerFrame)->Unit(benchmark::kMillisecond);

// Only the layer's own work: sorting, culling and building the draw list.
void BM_RenderLayerBuildOnly(benchmark::State& state) {
  Frame f;
  f.render->SetBackend(nullptr);
  for (auto _ : state) f.render->RenderFrame(false);
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RenderLayerBuildOnly)->Unit(benchmark::kMillisecond);

// The same quads, already in SDL's vertex form and grouped by texture (the best a
// hand-written loop could do), one SDL_RenderGeometry call per texture.
void BM_RawRenderGeometry(benchmark::State& state) {
  Frame f;
  f.render->RenderFrame(true);
  const zr::DrawList& list = f.render->LastFrame();
  std::map<const zr::Sprite*, std::vector<SDL_Vertex>> vertices;
  std::map<const zr::Sprite*, std::vector<int>> indices;
  std::map<const zr::Sprite*, SDL_Texture*> textures;
  for (const auto& b : list.Batches()) {
    auto& v = vertices[b.texture.sprite];
    auto& ix = indices[b.texture.sprite];
    const int base = static_cast<int>(v.size());
    for (std::size_t i = 0; i < b.vertex_count; ++i) {
      const zr::DrawVertex& d = list.Vertices()[b.first_vertex + i];
      v.push_back({{d.x, d.y}, {d.r, d.g, d.b, d.a}, {d.u, d.v}});
    }
    for (std::size_t i = 0; i < b.index_count; ++i) ix.push_back(base + list.Indices()[b.first_index + i]);
    if (!textures.count(b.texture.sprite)) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, b.texture.width, b.texture.height, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 120, 160, 90, 255));
      textures[b.texture.sprite] = SDL_CreateTextureFromSurface(f.renderer, s);
      SDL_SetTextureBlendMode(textures[b.texture.sprite], SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(s);
    }
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(f.renderer, 0, 0, 0, 255);
    SDL_RenderClear(f.renderer);
    for (const auto& [sprite, v] : vertices) {
      const auto& ix = indices[sprite];
      SDL_RenderGeometry(f.renderer, textures[sprite], v.data(), static_cast<int>(v.size()), ix.data(),
                         static_cast<int>(ix.size()));
    }
    SDL_RenderPresent(f.renderer);
  }
  for (auto& [s, t] : textures) SDL_DestroyTexture(t);
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RawRenderGeometry)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
