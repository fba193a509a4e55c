#include "platform/render/render_module.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/data/resource_use.hpp"
#include "platform/data/sprite.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light2d.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/quad_builder.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace zr {
namespace {

constexpr float kUnsorted = -std::numeric_limits<float>::infinity();
// The height canvases are laid out for (their usual reference resolution).
constexpr float kCanvasReferenceHeight = 720.0f;
// Pictures are prepared this much larger than they are drawn unscaled, so what grows
// as it plays (an enemy swelling, a marker pulsing) stays sharp without asking again.
constexpr float kPreparedHeadroom = 1.5f;

struct Item {
  enum class Kind { Sprite, Particles, World };
  int layer = 0;
  int order = 0;
  // Higher on screen draws first when sorted by y; unsorted items draw before them.
  float y_key = 0.0f;
  // Unsorted items of one layer and order draw grouped by picture (so they batch),
  // the groups in the order their first item was enabled.
  std::uint64_t group = 0;
  // Registration number, unique across all lists.
  std::uint64_t sequence = 0;
  const void* picture = nullptr;
  Kind kind = Kind::Sprite;
  void* ptr = nullptr;
};

// Groups count only for unsorted items; both keys are equal by then, so testing one is enough.
// With picture A at sequences 1 and 3 and B at 2, the order is 1, 3, 2. The unique sequence
// decides last, so the result is fixed even though std::sort is not stable.
bool DrawsBefore(const Item& a, const Item& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.y_key != b.y_key) return a.y_key < b.y_key;
  if (a.y_key == kUnsorted && a.group != b.group) return a.group < b.group;
  return a.sequence < b.sequence;
}

}  // namespace

RenderModule::RenderModule()
    : m_backend(std::make_unique<NullRenderBackend>()), m_layers(SortingLayers::FromProject()) {}
RenderModule::~RenderModule() = default;

void RenderModule::SetBackend(std::unique_ptr<RenderBackend> backend) {
  // Null falls back to the backend that draws nothing, so m_backend can be used without a check.
  m_backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderModule::AddCamera(Camera* c) { Add(m_cameras, c); }
void RenderModule::RemoveCamera(Camera* c) { m_cameras.Remove(c); }
void RenderModule::AddSprite(SpriteRenderer* s) { Add(m_sprites, s); }
void RenderModule::RemoveSprite(SpriteRenderer* s) { m_sprites.Remove(s); }
void RenderModule::AddLight(Light2D* l) { Add(m_lights, l); }
void RenderModule::RemoveLight(Light2D* l) { m_lights.Remove(l); }
void RenderModule::AddParticles(ParticleSystem* p) { Add(m_particles, p); }
void RenderModule::RemoveParticles(ParticleSystem* p) { m_particles.Remove(p); }
void RenderModule::AddWorldDrawable(WorldDrawable* d) { Add(m_world, d); }
void RenderModule::RemoveWorldDrawable(WorldDrawable* d) { m_world.Remove(d); }
void RenderModule::AddOverlay(OverlayDrawable* d) { Add(m_overlays, d); }
void RenderModule::RemoveOverlay(OverlayDrawable* d) { m_overlays.Remove(d); }

std::vector<Camera*> RenderModule::Cameras() const {
  auto sorted = m_cameras.Live();
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.item->Depth() < b.item->Depth(); });
  std::vector<Camera*> out;
  out.reserve(sorted.size());
  for (const auto& e : sorted) out.push_back(e.item);
  return out;
}

void RenderModule::OnEffects(float dt) {
  // Simulating calls no game code, so the list cannot change while it is walked.
  m_particles.ForEach([dt](ParticleSystem* p, std::uint64_t) { p->Simulate(dt); });
}

void RenderModule::OnSceneUnloaded() { ResourceUse::Get().BeginScene(); }

void RenderModule::OnSceneLoaded() {
  const std::vector<const Sprite*> sprites = ResourceUse::Get().SceneSprites();
  m_prepared_at_load = {sprites.begin(), sprites.end()};
  m_backend->PreparePictures(PicturesToPrepare(sprites));
  m_prepare_pictures = true;
}

// The loader threads rasterise while the other modules finish the load.
void RenderModule::OnSceneReady() { m_backend->FinishPreparing(); }

std::vector<TextureKey> RenderModule::PicturesToPrepare(const std::vector<const Sprite*>& sprites) const {
  float pixels_per_unit = 0.0f;
  m_cameras.ForEach(
      [&](Camera* c, std::uint64_t) { pixels_per_unit = std::max(pixels_per_unit, c->View().pixels_per_unit); });
  const float scale =
      std::max(static_cast<float>(Screen::Height()) / kCanvasReferenceHeight, pixels_per_unit / Sprite::kPixelsPerUnit);
  const std::unordered_set<const Sprite*> wanted(sprites.begin(), sprites.end());
  // Sprites on a renderer or an emitter (in the scene or a template, shown or not) at
  // the size that one draws them; the others (animation frames, pictures of widgets)
  // at their own size on the screen.
  std::vector<TextureKey> keys;
  std::unordered_set<const Sprite*> placed;
  const float headroom = pixels_per_unit * kPreparedHeadroom;
  const Affine2 to_pixel = Affine2::TRS({}, 0.0f, {headroom, headroom});
  auto add = [&](const TextureKey& key) {
    if (key.kind != TextureKey::Kind::Sprite || !wanted.contains(key.sprite)) return;
    placed.insert(key.sprite);
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  };
  std::function<void(const Object&)> walk = [&](const Object& o) {
    for (const SpriteRenderer* r : o.GetComponents<SpriteRenderer>()) add(r->PictureKey(to_pixel));
    for (const ParticleSystem* p : o.GetComponents<ParticleSystem>()) add(p->PictureKey(to_pixel));
    for (const Object* child : o.Children()) walk(*child);
  };
  if (pixels_per_unit > 0.0f) {
    Engine& engine = Engine::Current();
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene(), &engine.TemplateScene()}) {
      for (const Object* root : scene->Roots()) walk(*root);
    }
  }
  for (const Sprite* s : sprites) {
    if (placed.contains(s)) continue;
    const Vector2 own = s->PixelSize();
    keys.push_back(QuadBuilder::SpriteKey(s, own.x * scale * kPreparedHeadroom, own.y * scale * kPreparedHeadroom));
  }
  return keys;
}

void RenderModule::OnRender() {
  // After the first frame's starts, which load what they show too.
  if (m_prepare_pictures) {
    m_prepare_pictures = false;
    std::vector<const Sprite*> added = ResourceUse::Get().EndScene();
    std::erase_if(added, [&](const Sprite* s) { return m_prepared_at_load.contains(s); });
    m_prepared_at_load.clear();
    if (!added.empty()) m_backend->PrepareMorePictures(PicturesToPrepare(added));
  }
  if (m_draws_every_frame) RenderFrame(true);
}

void RenderModule::RenderFrame(bool present) {
  m_list.Reset();
  for (Camera* camera : Cameras()) DrawCamera(*camera);
  // Drawing an overlay may enable or disable others.
  for (const auto& e : m_overlays.Live()) e.item->DrawOverlay(m_list);
  if (!present) m_backend->RequireCompleteFrame();
  m_backend->Submit(m_list);
  if (present) m_backend->Present();
}

void RenderModule::DrawCamera(const Camera& camera) {
  const CameraView view = camera.View();
  if (camera.ClearsBackground()) m_list.ClearRect(view.viewport, camera.BackgroundColor());

  std::vector<Item> items;
  items.reserve(m_sprites.Size() + m_particles.Size() + m_world.Size());
  // Each picture's group is the earliest sequence drawing it this frame.
  std::unordered_map<const void*, std::uint64_t> groups;
  auto add = [&](Item::Kind kind, void* ptr, const void* picture, const std::string& layer, int order, float y_key,
                 std::uint64_t sequence) {
    Item it;
    it.layer = m_layers.Order(layer);
    it.order = order;
    it.y_key = y_key;
    it.sequence = sequence;
    it.picture = picture;
    if (picture) {
      auto [at, fresh] = groups.try_emplace(picture, sequence);
      if (!fresh) at->second = std::min(at->second, sequence);
    }
    it.kind = kind;
    it.ptr = ptr;
    items.push_back(it);
  };
  m_sprites.ForEach([&](SpriteRenderer* s, std::uint64_t sequence) {
    if (!s->GetSprite() || s->GetColor().a <= 0.0f) return;
    add(Item::Kind::Sprite, s, s->GetSprite(), s->SortingLayer(), s->SortingOrder(),
        s->SortByY() ? -s->GetTransform().Position().y : kUnsorted, sequence);
  });
  m_particles.ForEach([&](ParticleSystem* p, std::uint64_t sequence) {
    add(Item::Kind::Particles, p, p->GetSprite(), p->SortingLayer(), p->SortingOrder(), kUnsorted, sequence);
  });
  m_world.ForEach([&](WorldDrawable* d, std::uint64_t sequence) {
    add(Item::Kind::World, d, nullptr, d->SortingLayerName(), d->SortingOrderValue(), kUnsorted, sequence);
  });
  for (Item& it : items) it.group = it.picture ? groups[it.picture] : it.sequence;
  std::sort(items.begin(), items.end(), DrawsBefore);
  for (const Item& it : items) {
    switch (it.kind) {
      case Item::Kind::Sprite: static_cast<SpriteRenderer*>(it.ptr)->Draw(view, m_list); break;
      case Item::Kind::Particles: static_cast<ParticleSystem*>(it.ptr)->Draw(view, m_list); break;
      case Item::Kind::World: static_cast<WorldDrawable*>(it.ptr)->DrawInWorld(view, m_list); break;
    }
  }
  m_lights.ForEach([&](Light2D* l, std::uint64_t) { l->Draw(view, m_list); });
}

}  // namespace zr
