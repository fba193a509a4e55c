/*
 * Matches a growing list of pooled copies to the live particles, once per frame. OnStart sizes the
 * particle buffer; OnLateUpdate fills it, spawns copies until there are enough, then places or
 * switches off each one. Without a particle system or a template it does nothing.
 */
#include "level/effects/attach_objects_to_particles.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"

namespace zr {

ZR_REGISTER_CLASS(AttachObjectsToParticles);

void AttachObjectsToParticles::Describe(Fields<AttachObjectsToParticles>& f) {
  f("m_template", &AttachObjectsToParticles::m_template);
  f("m_Instances", &AttachObjectsToParticles::m_Instances);
}

void AttachObjectsToParticles::OnStart() {
  m_ParticleSystem.Reset(GetObject()->GetComponent<ParticleSystem>());
  if (!m_ParticleSystem || !m_template) {
    Log::Warning("AttachObjectsToParticles on '" + GetObject()->Path() + "' needs a particle system and a template");
    return;
  }
  // A negative maximum would turn into a huge unsigned size, hence the floor of 0.
  m_Particles.resize(static_cast<std::size_t>(std::max(0, m_ParticleSystem->MaxParticles())));
}

void AttachObjectsToParticles::OnLateUpdate() {
  const ParticleSystem* system = m_ParticleSystem.Get();
  if (!system || !m_template) return;
  const int count = system->GetParticles(m_Particles);
  // Copies lost with a scene change are replaced by fresh ones.
  std::erase_if(m_Instances, [](const Ref<Object>& copy) { return !copy; });
  const Transform& here = GetTransform();
  while (static_cast<int>(m_Instances.size()) < count) {
    Object* copy = SimplePool::Spawn(m_template.Get(), here.Position(), here.Rotation());
    // A failed spawn ends this frame's work with the copies unmoved; the next frame tries again.
    if (!copy) return;
    m_Instances.emplace_back(copy);
  }
  const bool world = system->SimulatesInWorldSpace();
  for (std::size_t i = 0; i < m_Instances.size(); ++i) {
    Object* copy = m_Instances[i].Get();
    if (!copy) continue;
    // Copies pair with particles by index. With 5 copies and 3 particles, copies 3 and 4 go dark
    // but stay in the list, so a return to 5 spawns nothing.
    if (static_cast<int>(i) >= count) {
      copy->SetActive(false);
      continue;
    }
    const Vector2 p = m_Particles[i].position;
    if (world) {
      // Only x and y come from the particle; the copy keeps its own depth.
      copy->GetTransform().SetPosition({p.x, p.y, copy->GetTransform().Position().z});
    } else {
      // A local particle moves with the system: its copy rides under the system too.
      if (copy->Parent() != GetObject()) copy->SetParent(GetObject(), false);
      copy->GetTransform().SetLocalPosition({p.x, p.y, 0.0f});
    }
    copy->SetActive(true);
  }
}

}  // namespace zr
