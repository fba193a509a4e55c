#pragma once

#include <string>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/core/vector2.hpp"
#include "platform/data/class_info.hpp"
#include "platform/data/sprite.hpp"
#include "platform/render/draw_list.hpp"

namespace zr {

struct Affine2;
struct CameraView;

// An emitter of short-lived pictures (blood, sparks, smoke, explosions, muzzle
// flashes). It emits `m_rate` particles a second and its bursts over `m_duration`
// seconds of game time, looping or once; each particle flies out in a cone around
// the object's right direction, ages over its lifetime and blends its size and
// colour from start to end. Stop ends emission but the live particles finish.
class ParticleSystem : public Component {
  ZR_CLASS(ParticleSystem)
 public:
  struct Burst {
    float time = 0.0f;
    int count = 10;
    static void Describe(Fields<Burst>& f);
  };
  struct Particle {
    Vector2 position;  // world or local units, as the system simulates
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;
  };

  static void Describe(Fields<ParticleSystem>& f);

  // Restarts emission from the start unless it is already emitting.
  void Play();
  void Stop();
  // Removes every live particle.
  void Clear();
  // Emitting, or particles still alive.
  bool IsPlaying() const { return m_emitting || !m_live.empty(); }
  bool IsEmitting() const { return m_emitting; }
  int ParticleCount() const { return static_cast<int>(m_live.size()); }
  const std::vector<Particle>& Particles() const { return m_live; }
  // Copies the live particles into `buffer` (as many as fit) and answers how many.
  int GetParticles(std::vector<Particle>& buffer) const;
  int MaxParticles() const { return m_max_particles; }
  // Particle positions are world positions; otherwise they are local to the object.
  bool SimulatesInWorldSpace() const { return m_world_space; }
  // World position of a live particle.
  Vector2 ParticleWorldPosition(int index) const;
  // Emits `count` particles at once (within the maximum).
  void Emit(int count);
  const std::string& SortingLayer() const { return m_sorting_layer; }
  int SortingOrder() const { return m_sorting_order; }
  const Sprite* GetSprite() const { return m_sprite; }

  void Simulate(float dt);
  void Draw(const CameraView& view, DrawList& list) const;
  // The key every particle is drawn with through `world_to_pixel`: the sprite at the
  // largest a particle gets, or the soft glow.
  TextureKey PictureKey(const Affine2& world_to_pixel) const;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SpawnOne();

  float m_duration = 1.0f;
  bool m_looping = true;
  bool m_play_on_enable = true;
  float m_rate = 10.0f;
  std::vector<Burst> m_bursts;
  int m_max_particles = 200;
  Vector2 m_lifetime{1.0f, 1.0f};
  Vector2 m_speed{1.0f, 2.0f};
  Vector2 m_size{0.2f, 0.3f};
  float m_end_size = 1.0f;  // factor of the start size at the end of life
  Color m_start_color{};
  Color m_end_color{1.0f, 1.0f, 1.0f, 0.0f};
  float m_spread = 360.0f;  // degrees of the emission cone
  float m_shape_radius = 0.0f;
  Vector2 m_gravity{};
  float m_damping = 0.0f;
  bool m_world_space = true;
  bool m_additive = false;
  Sprite* m_sprite = nullptr;
  std::string m_sorting_layer = "Default";
  int m_sorting_order = 0;

  std::vector<Particle> m_live;
  bool m_emitting = false;
  float m_time = 0.0f;
  float m_emit_debt = 0.0f;
  std::size_t m_next_burst = 0;
};

}  // namespace zr
