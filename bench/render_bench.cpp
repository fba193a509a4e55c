// Frames drawn through the render layer (sorting, culling, batching, texture cache,
// SDL_RenderGeometry) against the same quads and textures handed to
// SDL_RenderGeometry directly: the crowded arena (200 walkers at the players, 300
// bullets, their blood and sparks) and 2,000 sprites in view. Both draw with SDL's
// software renderer into memory at 1280 x 720, so the program needs no display.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "horde_arena.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/data/json_file.hpp"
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
// The number of sprites in the scene. The timed loops multiply it by the iterations, so the
// reported item rate is sprites per second.
constexpr int kSprites = 2000;

// Frame writes this drawing and the coin to disk, so both are loaded by name through a resource
// root like other sprites.
const char* kBody = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 120" data-pivot="0.5 0">
<rect x="10" y="30" width="40" height="86" rx="6" fill="#6d8f7e" stroke="#1b1b24" stroke-width="3"/>
<circle cx="30" cy="20" r="16" fill="#7fa35a" stroke="#1b1b24" stroke-width="3"/></svg>)";
const char* kCoin = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
<circle cx="20" cy="20" r="17" fill="#f5c542" stroke="#1b1b24" stroke-width="3"/></svg>)";

// The scene, the software renderer and our layer's backend on it.
struct Frame {
  // Order matters here: the files are written and both roots added before a sprite is loaded by
  // name, and the engine exists before objects and modules are asked of it.
  Frame() {
    const fs::path dir = fs::temp_directory_path() / "zr_render_bench";
    fs::create_directories(dir / "Sprites");
    std::ofstream(dir / "Sprites" / "Body.svg") << kBody;
    std::ofstream(dir / "Sprites" / "Coin.svg") << kCoin;
    zr::Resources::AddRoot(ZR_ASSET_DIR);
    zr::Resources::AddRoot(dir.string());
    zr::ProjectSettings::Load();
    zr::Screen::SetSize(1280, 720);
    // The software renderer draws into this surface but does not own it, so the destructor frees
    // both, the renderer first.
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    engine = std::make_unique<zr::Engine>();
    zr::Object* cam = engine->CreateObject("Cam");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<zr::Camera>();
    zr::Sprite* body = zr::Sprite::Load("Sprites/Body");
    zr::Sprite* coin = zr::Sprite::Load("Sprites/Coin");
    // A fixed seed gives each Frame the same sprite positions, so the three benchmarks that use it
    // work on the same scene.
    zr::Random::Seed(7);
    for (int i = 0; i < kSprites; ++i) {
      zr::Object* o = engine->CreateObject("S" + std::to_string(i));
      o->GetTransform().SetLocalPosition({zr::Random::Range(-8.5f, 8.5f), zr::Random::Range(-4.5f, 4.0f), 0});
      auto* s = o->AddComponent<zr::SpriteRenderer>();
      // Every third sprite is a coin: i = 0, 3, ... 1998 gives 667 coins, and the other 1333 are
      // bodies. The two kinds use different sorting layers, and only the bodies are sorted by y,
      // so both paths get work.
      const bool is_body = i % 3 != 0;
      s->SetSprite(is_body ? body : coin);
      s->SetSortingLayer(is_body ? "Characters" : "Default");
      s->SetSortByY(is_body);
      s->SetFlipX(i % 2 == 0);
    }
    render = &engine->Module<zr::RenderModule>();
    render->SetBackend(std::make_unique<zr::SdlRenderBackend>(renderer, engine->Module<zr::FontCache>()));
  }
  // The engine goes first because its backend draws with this renderer, and the renderer goes
  // before the surface it writes to.
  ~Frame() {
    engine.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<zr::Engine> engine;
  // Borrowed from the engine, so it dangles once the engine is reset.
  zr::RenderModule* render = nullptr;
};

void BM_RenderLayerFrame(benchmark::State& state) {
  Frame f;
  f.render->RenderFrame(true);  // textures made once, as in a running game
  for (auto _ : state) f.render->RenderFrame(true);
  // The scene does not change between iterations, so the counts of the last frame stand for the
  // whole run.
  state.counters["quads"] = static_cast<double>(f.render->LastFrame().QuadCount());
  state.counters["batches"] = static_cast<double>(f.render->LastFrame().Batches().size());
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RenderLayerFrame)->Unit(benchmark::kMillisecond);

// Only the layer's own work: sorting, culling and building the draw list.
void BM_RenderLayerBuildOnly(benchmark::State& state) {
  Frame f;
  // With no backend attached, no SDL drawing can enter the timing.
  f.render->SetBackend(nullptr);
  for (auto _ : state) f.render->RenderFrame(false);
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RenderLayerBuildOnly)->Unit(benchmark::kMillisecond);

// The same quads, already in SDL's vertex form and grouped by texture (the best a
// hand-written loop could do), one SDL_RenderGeometry call per texture.
void BM_RawRenderGeometry(benchmark::State& state) {
  Frame f;
  // This frame is drawn only to fill the draw list, from which the loops below copy the quads.
  f.render->RenderFrame(true);
  const zr::DrawList& list = f.render->LastFrame();
  // Grouping by sprite gives up the list's drawing order. Overlapping sprites may come out
  // differently, but the quads submitted are the same.
  std::map<const zr::Sprite*, std::vector<SDL_Vertex>> vertices;
  std::map<const zr::Sprite*, std::vector<int>> indices;
  std::map<const zr::Sprite*, SDL_Texture*> textures;
  for (const auto& b : list.Batches()) {
    auto& v = vertices[b.texture.sprite];
    auto& ix = indices[b.texture.sprite];
    // Indices count from the start of their own batch, so they are moved up by the vertices
    // already gathered for the sprite. If the first batch brought 4 vertices, base is 4 for the
    // second and its index 2 becomes 6.
    const int base = static_cast<int>(v.size());
    for (std::size_t i = 0; i < b.vertex_count; ++i) {
      const zr::DrawVertex& d = list.Vertices()[b.first_vertex + i];
      v.push_back({{d.x, d.y}, {d.r, d.g, d.b, d.a}, {d.u, d.v}});
    }
    for (std::size_t i = 0; i < b.index_count; ++i) ix.push_back(base + list.Indices()[b.first_index + i]);
    // The first batch of a sprite makes its texture: a flat opaque fill of the same size, with
    // blending on.
    if (!textures.count(b.texture.sprite)) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, b.texture.width, b.texture.height, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 120, 160, 90, 255));
      textures[b.texture.sprite] = SDL_CreateTextureFromSurface(f.renderer, s);
      SDL_SetTextureBlendMode(textures[b.texture.sprite], SDL_BLENDMODE_BLEND);
      // SDL has copied the pixels into the texture, so the surface is no longer needed.
      SDL_FreeSurface(s);
    }
  }
  // Clear and present are timed too, so an iteration is a whole frame.
  for (auto _ : state) {
    SDL_SetRenderDrawColor(f.renderer, 0, 0, 0, 255);
    SDL_RenderClear(f.renderer);
    for (const auto& [sprite, v] : vertices) {
      // Both maps were filled under the same keys, so this lookup finds an existing entry and adds
      // none.
      const auto& ix = indices[sprite];
      SDL_RenderGeometry(f.renderer, textures[sprite], v.data(), static_cast<int>(v.size()), ix.data(),
                         static_cast<int>(ix.size()));
    }
    SDL_RenderPresent(f.renderer);
  }
  // This must come before f is destroyed, since destroying a renderer also frees its textures.
  for (auto& [s, t] : textures) SDL_DestroyTexture(t);
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RawRenderGeometry)->Unit(benchmark::kMillisecond);

// The same quads in SDL's vertex form, one SDL_RenderGeometry call per texture (the
// best a hand-written loop could do), with the textures rasterised as ours are.
class RawGeometry {
 public:
  // Copies all it needs from the list, so Draw() does not touch the list again.
  RawGeometry(SDL_Renderer* renderer, const zr::DrawList& list) : m_renderer(renderer) {
    std::map<std::string, std::size_t> slot_of;
    for (const auto& b : list.Batches()) {
      // Batches share a slot only if picture, size, kind and blend mode all match. Blend mode is
      // part of the key because SDL keeps it on the texture: one sprite drawn both normally and
      // additively needs two textures.
      const std::string key = (b.texture.sprite ? b.texture.sprite->File() : b.texture.text) + "|" +
                              std::to_string(b.texture.width) + "x" + std::to_string(b.texture.height) + "|" +
                              std::to_string(static_cast<int>(b.texture.kind)) + "|" +
                              std::to_string(static_cast<int>(b.blend));
      // A new key gets the index its slot is about to have: with 3 slots present it is given 3,
      // and the push puts the slot there. A known key keeps its old index.
      auto [at, fresh] = slot_of.try_emplace(key, m_slots.size());
      if (fresh) m_slots.push_back({Texture(b.texture, b.blend), {}, {}});
      // Taken after the push, which may move the slots in memory.
      Slot& slot = m_slots[at->second];
      const int base = static_cast<int>(slot.vertices.size());
      for (std::size_t i = 0; i < b.vertex_count; ++i) {
        const zr::DrawVertex& d = list.Vertices()[b.first_vertex + i];
        slot.vertices.push_back({{d.x, d.y}, {d.r, d.g, d.b, d.a}, {d.u, d.v}});
      }
      for (std::size_t i = 0; i < b.index_count; ++i) slot.indices.push_back(base + list.Indices()[b.first_index + i]);
    }
  }
  // Runs while the renderer is still alive, because the benchmark declares this object after the
  // arena that owns the renderer.
  ~RawGeometry() {
    for (Slot& s : m_slots) {
      if (s.texture) SDL_DestroyTexture(s.texture);
    }
  }
  void Draw() {
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    // Slots are drawn in the order their keys first appeared in the list. A null texture is
    // allowed and fills the triangles with the vertex colours alone.
    for (const Slot& s : m_slots) {
      SDL_RenderGeometry(m_renderer, s.texture, s.vertices.data(), static_cast<int>(s.vertices.size()),
                         s.indices.data(), static_cast<int>(s.indices.size()));
    }
    SDL_RenderPresent(m_renderer);
  }
  std::size_t Calls() const { return m_slots.size(); }

 private:
  // The texture is a plain pointer freed by RawGeometry's destructor, so copying or moving a Slot
  // does not release it.
  struct Slot {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  // Returns a texture the caller must destroy, or null for the White kind, which needs no picture.
  SDL_Texture* Texture(const zr::TextureKey& key, zr::BlendMode blend) {
    SDL_Surface* s = nullptr;
    if (key.kind == zr::TextureKey::Kind::White) return nullptr;
    // An SVG is rasterised at the size in the key, so the renderer samples as many pixels as the
    // batch's texture has.
    if (key.kind == zr::TextureKey::Kind::Sprite && key.sprite && key.sprite->File().ends_with(".svg")) {
      const auto text = zr::ReadTextFile(key.sprite->File());
      // SDL reads straight from the string without copying it, so text has to outlive the load.
      SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
      s = IMG_LoadSizedSVG_RW(rw, key.width, key.height);
      SDL_RWclose(rw);
    } else if (key.kind == zr::TextureKey::Kind::Sprite && key.sprite) {
      // Other picture files keep their own size; the key's width and height are not used.
      s = IMG_Load(key.sprite->File().c_str());
    } else {
      // Glows and text lines: a picture of about their size.
      s = SDL_CreateRGBSurfaceWithFormat(0, 64, key.kind == zr::TextureKey::Kind::Text ? 24 : 64, 32,
                                         SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 200));
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, blend == zr::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    return t;
  }
  SDL_Renderer* m_renderer;
  std::vector<Slot> m_slots;
};

// The crowded arena after seven seconds of the horde, drawn by a software renderer.
struct CrowdedArena {
  // The arena member is already built when this body starts. All its frames are played here and
  // none later, so the timed loops draw one frozen moment.
  CrowdedArena() {
    zr::Screen::SetSize(1280, 720);
    for (int i = 0; i < 350; ++i) arena.Frame();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    render = &zr::Engine::Current().Module<zr::RenderModule>();
    render->SetBackend(std::make_unique<zr::SdlRenderBackend>(renderer, zr::Engine::Current().Module<zr::FontCache>()));
    render->RenderFrame(true);  // textures made once, as in a running game
  }
  // The backend is removed before its renderer is destroyed. The arena, being a member, is
  // destroyed only after this body ends.
  ~CrowdedArena() {
    render->SetBackend(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // 200 walkers, 300 bullets and a spread of 1, the arena's normal size.
  zr::HordeArena arena{200, 300, 1.0f};
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  zr::RenderModule* render = nullptr;
};

void BM_ArenaCrowdedFrameRenderLayer(benchmark::State& state) {
  CrowdedArena f;
  for (auto _ : state) f.render->RenderFrame(true);
  state.counters["quads"] = static_cast<double>(f.render->LastFrame().QuadCount());
  state.counters["draw_calls"] = static_cast<double>(f.render->LastFrame().Batches().size());
}
// The fixed count keeps the library from calling the function again with growing counts, which
// would replay the 350 frames of set-up each time.
BENCHMARK(BM_ArenaCrowdedFrameRenderLayer)->Iterations(100)->Unit(benchmark::kMillisecond);

// Only the layer's own work on that frame: sorting, culling, building the draw list.
void BM_ArenaCrowdedFrameBuildOnly(benchmark::State& state) {
  CrowdedArena f;
  f.render->SetBackend(nullptr);
  for (auto _ : state) f.render->RenderFrame(false);
}
BENCHMARK(BM_ArenaCrowdedFrameBuildOnly)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_ArenaCrowdedFrameRawGeometry(benchmark::State& state) {
  CrowdedArena f;
  // Built from the frame the constructor of CrowdedArena drew, outside the timed loop.
  RawGeometry raw(f.renderer, f.render->LastFrame());
  for (auto _ : state) raw.Draw();
  state.counters["quads"] = static_cast<double>(f.render->LastFrame().QuadCount());
  // This can be lower than the layer's count, since batches with the same key are merged even when
  // others lay between them.
  state.counters["draw_calls"] = static_cast<double>(raw.Calls());
}
BENCHMARK(BM_ArenaCrowdedFrameRawGeometry)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
