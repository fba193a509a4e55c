/*
 * Turns a stream of short-lived particles into quads: Simulate advances the clock, spawns, moves
 * and ages them, and Draw reads what it left in m_live. Play, Emit and Simulate spawn through
 * SpawnOne, with Emit holding them to the maximum. m_world_space decides the frame: world
 * particles take the object's transform once, at birth, while local ones take it at every draw and
 * so follow the object. SpawnOne, PictureKey, ParticleWorldPosition and Draw must agree on that
 * choice.
 */
#include "platform/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/camera_view.hpp"
#include "platform/render/quad_builder.hpp"
#include "platform/render/render_module.hpp"

namespace zr {

ZR_REGISTER_CLASS(ParticleSystem);

void ParticleSystem::Burst::Describe(Fields<Burst>& f) {
  f("time", &Burst::time);
  f("count", &Burst::count);
}

// Settings only: the running state (m_live, m_emitting, m_time, m_emit_debt, m_next_burst) is not
// described.
void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
  f("m_duration", &ParticleSystem::m_duration);
  f("m_looping", &ParticleSystem::m_looping);
  f("m_play_on_enable", &ParticleSystem::m_play_on_enable);
  f("m_rate", &ParticleSystem::m_rate);
  f("m_bursts", &ParticleSystem::m_bursts);
  f("m_max_particles", &ParticleSystem::m_max_particles);
  f("m_lifetime", &ParticleSystem::m_lifetime);
  f("m_speed", &ParticleSystem::m_speed);
  f("m_size", &ParticleSystem::m_size);
  f("m_end_size", &ParticleSystem::m_end_size);
  f("m_start_color", &ParticleSystem::m_start_color);
  f("m_end_color", &ParticleSystem::m_end_color);
  f("m_spread", &ParticleSystem::m_spread);
  f("m_shape_radius", &ParticleSystem::m_shape_radius);
  f("m_gravity", &ParticleSystem::m_gravity);
  f("m_damping", &ParticleSystem::m_damping);
  f("m_world_space", &ParticleSystem::m_world_space);
  f("m_additive", &ParticleSystem::m_additive);
  f("m_sprite", &ParticleSystem::m_sprite);
  f("m_sorting_layer", &ParticleSystem::m_sorting_layer);
  f("m_sorting_order", &ParticleSystem::m_sorting_order);
}

void ParticleSystem::OnEnable() {
  Engine::Current().Module<RenderModule>().AddParticles(this);
  // A pooled effect starts over on every activation, playing before its first update.
  if (m_play_on_enable) {
    Clear();
    // Play returns at once while this is set, so a restart has to clear it first.
    m_emitting = false;
    Play();
  }
}

void ParticleSystem::OnDisable() { Engine::Current().Module<RenderModule>().RemoveParticles(this); }

void ParticleSystem::Play() {
  if (m_emitting) return;
  m_emitting = true;
  m_time = 0.0f;
  m_emit_debt = 0.0f;
  // Bursts are walked by this index alone, so m_bursts must be in order of time: one listed behind
  // a later burst waits for it.
  m_next_burst = 0;
  // Bursts at time 0 belong to the start.
  while (m_next_burst < m_bursts.size() && m_bursts[m_next_burst].time <= 0.0f) Emit(m_bursts[m_next_burst++].count);
}

void ParticleSystem::Stop() { m_emitting = false; }

void ParticleSystem::Clear() { m_live.clear(); }

void ParticleSystem::Emit(int count) {
  // Particles over the maximum are dropped, not put off; a count of zero or less emits nothing.
  for (int i = 0; i < count && static_cast<int>(m_live.size()) < m_max_particles; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
  const Transform& t = GetTransform();
  const float base = m_world_space ? t.Rotation() : 0.0f;
  // The spread is centred on the base angle: 60 degrees gives -30 to +30 around it. Local
  // particles leave the object's rotation out, as the world matrix adds it when they are drawn.
  const float angle = (base + Random::Range(-0.5f, 0.5f) * m_spread) * math::kDegToRad;
  Vector2 dir{std::cos(angle), std::sin(angle)};
  // A mirrored emitter throws to the other side.
  if (m_world_space && t.LossyScale().x < 0.0f) dir.x = -dir.x;
  Particle p;
  p.velocity = dir * Random::Range(m_speed.x, m_speed.y);
  Vector2 origin = Random::InsideUnitCircle() * m_shape_radius;
  if (m_world_space) {
    const Vector3 w = t.Position();
    origin += Vector2{w.x, w.y};
  }
  p.position = origin;
  // The floor keeps the division by lifetime in Draw away from zero.
  p.lifetime = std::max(0.01f, Random::Range(m_lifetime.x, m_lifetime.y));
  p.size = Random::Range(m_size.x, m_size.y);
  p.rotation = Random::Range(0.0f, 360.0f);
  m_live.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  if (m_emitting) {
    m_time += dt;
    m_emit_debt += m_rate * dt;
    // Fractions of a particle carry over between steps: at 10 a second and steps of 0.016 s the
    // debt grows by 0.16, reaches 1.12 on the seventh step, emits one and keeps 0.12.
    const int whole = static_cast<int>(m_emit_debt);
    m_emit_debt -= static_cast<float>(whole);
    Emit(whole);
    while (m_next_burst < m_bursts.size() && m_bursts[m_next_burst].time <= m_time)
      Emit(m_bursts[m_next_burst++].count);
    if (m_time >= m_duration) {
      // The overshoot is kept, so a loop of 1 s at 1.02 s goes on from 0.02 s. Bursts at time 0
      // then come with the next step. A zero duration must not reach fmod, which would answer NaN.
      if (m_looping && m_duration > 0.0f) {
        m_time = std::fmod(m_time, m_duration);
        m_next_burst = 0;
      } else {
        m_emitting = false;
      }
    }
  }
  // With damping 2 and a step of 0.1 s, 0.8 of the velocity is kept. The clamp makes a long step
  // stop a particle instead of turning it back.
  const float keep = std::max(0.0f, 1.0f - m_damping * dt);
  for (Particle& p : m_live) {
    p.age += dt;
    p.velocity = (p.velocity + m_gravity * dt) * keep;
    p.position += p.velocity * dt;
  }
  std::erase_if(m_live, [](const Particle& p) { return p.age >= p.lifetime; });
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
  // The buffer's size counts, not its capacity: an empty vector gets nothing, and entries past the
  // answer keep their old values.
  const std::size_t n = std::min(buffer.size(), m_live.size());
  std::copy_n(m_live.begin(), n, buffer.begin());
  return static_cast<int>(n);
}

Vector2 ParticleSystem::ParticleWorldPosition(int index) const {
  // An index out of range throws, a negative one too, as the cast makes it huge.
  const Particle& p = m_live.at(static_cast<std::size_t>(index));
  return m_world_space ? p.position : GetTransform().TransformPoint(p.position);
}

TextureKey ParticleSystem::PictureKey(const Affine2& world_to_pixel) const {
  // One picture for every particle, rasterised for the largest a particle of this
  // system gets, so the whole system is one batch and sizes share a texture.
  TextureKey key;
  key.kind = TextureKey::Kind::Glow;
  if (!m_sprite) return key;
  const Affine2 frame = m_world_space ? world_to_pixel : world_to_pixel * GetTransform().WorldMatrix();
  // End size is a factor, so sizes of 0.2 to 0.3 with an end size of 2 give 0.6; a factor below 1
  // leaves the start size as the largest.
  const float largest = std::max(m_size.x, m_size.y) * std::max(1.0f, m_end_size);
  const Vector2 extent =
      QuadBuilder::PixelExtent(frame * Affine2::TRS({}, 0.0f, {largest, largest}), {-0.5f, -0.5f}, {0.5f, 0.5f});
  return QuadBuilder::SpriteKey(m_sprite, extent.x, extent.y);
}

void ParticleSystem::Draw(const CameraView& view, DrawList& list) const {
  if (m_live.empty()) return;
  const Affine2 frame = m_world_space ? view.world_to_pixel : view.world_to_pixel * GetTransform().WorldMatrix();
  const Vector2 min{-0.5f, -0.5f}, max{0.5f, 0.5f};
  const TextureKey key = PictureKey(view.world_to_pixel);
  const BlendMode blend = m_additive ? BlendMode::Additive : BlendMode::Alpha;
  for (const Particle& p : m_live) {
    const float life = math::Clamp01(p.age / p.lifetime);
    // Halfway through life with an end size of 2, a particle of 0.3 is drawn at 0.45.
    const float size = p.size * math::Lerp(1.0f, m_end_size, life);
    const Affine2 m = frame * Affine2::TRS(p.position, p.rotation, {size, size});
    if (!QuadBuilder::Touches(m, min, max, view.viewport)) continue;
    const Color c = Color::Lerp(m_start_color, m_end_color, life);
    QuadBuilder::AddRect(list, view.viewport, key, blend, m, min, max, {0, 0}, {1, 1}, c);
  }
}

}  // namespace zr
