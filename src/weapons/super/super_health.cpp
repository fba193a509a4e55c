/*
 * Ties the life of a pooled effect to one particle system: enabling the object plays it, and each
 * update checks whether it still runs.
 */
#include "weapons/super/super_health.hpp"

#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/render/particle_system.hpp"

namespace zr {

ZR_REGISTER_CLASS(SuperHealth);

void SuperHealth::Describe(Fields<SuperHealth>& f) {
  f("m_cross_particle_system", &SuperHealth::m_cross_particle_system);
}

void SuperHealth::OnCreate() {
  // A system set in the data is kept; the child is only a fallback.
  if (m_cross_particle_system) return;
  if (const Object* cross = GetObject()->Find("CrossParticle")) {
    m_cross_particle_system.Reset(cross->GetComponent<ParticleSystem>());
  }
}

void SuperHealth::OnEnable() {
  if (ParticleSystem* cross = m_cross_particle_system.Get()) cross->Play();
}

void SuperHealth::OnUpdate() {
  const ParticleSystem* cross = m_cross_particle_system.Get();
  // With no system found there is nothing to wait for, so the object goes back on its first
  // update.
  if (!cross || !cross->IsPlaying()) SimplePool::Despawn(GetObject());
}

}  // namespace zr
