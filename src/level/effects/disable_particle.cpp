/*
 * Switches the object off in the first update that finds its particle system not playing, or in
 * the very first update if there is no system. The system is looked up once, at creation.
 */
#include "level/effects/disable_particle.hpp"

#include "level/despawn_object.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/particle_system.hpp"

namespace zr {

ZR_REGISTER_CLASS(DisableParticle);

void DisableParticle::Describe(Fields<DisableParticle>& f) {
  f("m_is_child_particle", &DisableParticle::m_is_child_particle);
  f("m_is_parent_null", &DisableParticle::m_is_parent_null);
}

void DisableParticle::OnCreate() {
  m_particle_system.Reset(DespawnObject::ParticleSystemOf(*GetObject(), m_is_child_particle));
}

void DisableParticle::OnUpdate() {
  const ParticleSystem* system = m_particle_system.Get();
  if (system && system->IsPlaying()) return;
  Object* object = GetObject();
  // Detaching comes first, so an object switched on again later does not reappear under its old
  // parent.
  if (m_is_parent_null) object->SetParent(nullptr);
  object->SetActive(false);
}

void DisableParticle::OnLateUpdate() { DespawnObject::KeepUnmirrored(*GetObject()); }

}  // namespace zr
