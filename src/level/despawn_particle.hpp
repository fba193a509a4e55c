#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class ParticleSystem;

// Returns a pooled effect to the pool once its particle system has finished, and
// keeps it drawn the right way while attached to a mirrored parent.
class DespawnParticle : public Component {
  ZR_CLASS(DespawnParticle)
 public:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  static void Describe(Fields<DespawnParticle>& f);

 private:
  bool m_is_child_particle = true;
  Ref<ParticleSystem> m_particle_system;
};

}  // namespace zr
