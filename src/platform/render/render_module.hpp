#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/core/engine_module.hpp"
#include "platform/render/camera_view.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/registration_list.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/render/sorting_layers.hpp"

namespace zr {

class Camera;
class Light2D;
class ParticleSystem;
class Sprite;
class SpriteRenderer;

// Draws the frame: every enabled camera by depth into its viewport (sprites,
// particles and world-space canvases sorted by layer, order and, where asked, y;
// lights glowing on top), then the screen-space canvases over the whole window.
// The draw list is built the same way headless; only the backend differs, and a
// headless run builds none unless asked.
class RenderModule : public EngineModule {
 public:
  RenderModule();
  ~RenderModule() override;

  void SetBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& Backend() { return *m_backend; }

  void AddCamera(Camera* c);
  void RemoveCamera(Camera* c);
  void AddSprite(SpriteRenderer* s);
  void RemoveSprite(SpriteRenderer* s);
  void AddLight(Light2D* l);
  void RemoveLight(Light2D* l);
  void AddParticles(ParticleSystem* p);
  void RemoveParticles(ParticleSystem* p);
  void AddWorldDrawable(WorldDrawable* d);
  void RemoveWorldDrawable(WorldDrawable* d);
  void AddOverlay(OverlayDrawable* d);
  void RemoveOverlay(OverlayDrawable* d);

  // Enabled cameras by depth, ties in the order they were enabled.
  std::vector<Camera*> Cameras() const;
  int SortingLayerOrder(const std::string& name) { return m_layers.Order(name); }

  void OnEffects(float dt) override;
  // From a scene's build to its first frame: every picture it can show (its own and
  // those of the templates and assets it refers to) is handed to the backend to make
  // ready. What the build reached is ready when the load ends; what the first frame's
  // starts load is asked for after them.
  void OnSceneUnloaded() override;
  void OnSceneLoaded() override;
  void OnSceneReady() override;
  // Draws the frame unless drawing every frame is off.
  void OnRender() override;
  // A headless run turns this off: nothing reads its frames, and a screenshot or a
  // test that wants one calls RenderFrame itself.
  void SetDrawsEveryFrame(bool draws) { m_draws_every_frame = draws; }
  bool DrawsEveryFrame() const { return m_draws_every_frame; }
  // Builds this frame's draw list and hands it to the backend (presenting it, or, for
  // a screenshot, drawing every picture at its exact size).
  void RenderFrame(bool present);
  const DrawList& LastFrame() const { return m_list; }

 private:
  template <class T>
  void Add(RegistrationList<T>& list, T* item) {
    if (!list.Contains(item)) list.Add(item, m_next_sequence++);
  }
  void DrawCamera(const Camera& camera);
  // The keys of these sprites at the size they are drawn at unscaled, by the cameras
  // or by canvases of the reference height.
  std::vector<TextureKey> PicturesToPrepare(const std::vector<const Sprite*>& sprites) const;

  std::unique_ptr<RenderBackend> m_backend;
  SortingLayers m_layers;
  RegistrationList<Camera> m_cameras;
  RegistrationList<SpriteRenderer> m_sprites;
  RegistrationList<Light2D> m_lights;
  RegistrationList<ParticleSystem> m_particles;
  RegistrationList<WorldDrawable> m_world;
  RegistrationList<OverlayDrawable> m_overlays;
  std::uint64_t m_next_sequence = 0;
  bool m_draws_every_frame = true;
  bool m_prepare_pictures = false;
  // The sprites prepared at the load, until the first frame adds the rest.
  std::unordered_set<const Sprite*> m_prepared_at_load;
  DrawList m_list;
};

}  // namespace zr
