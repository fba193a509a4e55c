/*
 * Polls the particle system looked up at creation and despawns the object in the first update that
 * finds it not playing. With no particle system, that is the very first update.
 */
#include "level/despawn_particle.hpp"

#include "level/despawn_object.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/render/particle_system.hpp"

namespace zr {

ZR_REGISTER_CLASS(DespawnParticle);

void DespawnParticle::Describe(Fields<DespawnParticle>& f) {
  f("m_is_child_particle", &DespawnParticle::m_is_child_particle);
}

void DespawnParticle::OnCreate() {
  m_particle_system.Reset(DespawnObject::ParticleSystemOf(*GetObject(), m_is_child_particle));
}

void DespawnParticle::OnUpdate() {
  const ParticleSystem* system = m_particle_system.Get();
  if (system && system->IsPlaying()) return;
  Object* object = GetObject();
  SimplePool::Despawn(object);
  // Detaching after the despawn leaves the object without a parent, whatever the pool did with it.
  object->SetParent(nullptr);
}

void DespawnParticle::OnLateUpdate() { DespawnObject::KeepUnmirrored(*GetObject()); }

}  // namespace zr
