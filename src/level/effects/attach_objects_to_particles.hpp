#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"
#include "platform/render/particle_system.hpp"

namespace zr {

// Rides copies of a template on the particles of the particle system beside it: one
// pooled copy per live particle, moved with it every frame, and the copies of
// particles that are gone switched off until they are needed again (embers with a
// glow, flies around a corpse).
class AttachObjectsToParticles : public Component {
  ZR_CLASS(AttachObjectsToParticles)
 public:
  void OnStart() override;
  void OnLateUpdate() override;

  const std::vector<Ref<Object>>& Instances() const { return m_Instances; }

  static void Describe(Fields<AttachObjectsToParticles>& f);

 private:
  Ref<Object> m_template;
  Ref<ParticleSystem> m_ParticleSystem;
  std::vector<Ref<Object>> m_Instances;
  std::vector<ParticleSystem::Particle> m_Particles;
};

}  // namespace zr
