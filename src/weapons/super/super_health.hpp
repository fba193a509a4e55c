#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class ParticleSystem;

// The healing wave's look: a ring and rising crosses; it returns to the pool on the
// first frame its "CrossParticle" system has stopped playing.
class SuperHealth : public Component {
  ZR_CLASS(SuperHealth)
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  static void Describe(Fields<SuperHealth>& f);

 private:
  Ref<ParticleSystem> m_cross_particle_system;
};

}  // namespace zr
