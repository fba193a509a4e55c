#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class ParticleSystem;

// Switches an effect off (it stays out of the pool) once its particle system has
// finished, detached from its parent first if asked; keeps it drawn the right way
// while attached to a mirrored parent.
class DisableParticle : public Component {
  ZR_CLASS(DisableParticle)
 public:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  static void Describe(Fields<DisableParticle>& f);

 private:
  bool m_is_child_particle = false;
  bool m_is_parent_null = false;
  Ref<ParticleSystem> m_particle_system;
};

}  // namespace zr
