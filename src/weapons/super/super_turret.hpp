#pragma once

#include "platform/core/ref.hpp"
#include "weapons/super/ally_lifetime.hpp"
#include "weapons/super/ally_shooter.hpp"

namespace zr {

class Animator;

// The stationary turret: a double gun below "Body/Gun" that shoots the nearest enemy
// in sight for its lifetime (61 s), then hides and returns to the pool.
class SuperTurret : public AllyShooter {
  ZR_CLASS(SuperTurret)
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  // Returns the turret to the pool; the end of its "Hide" animation calls it.
  void DestroySuperTurret();
  const AllyLifetime& Lifetime() const { return m_lifetime; }

  static void Describe(Fields<SuperTurret>& f);

 protected:
  const char* GunSlotPath() const override { return "Body/Gun"; }

 private:
  float m_time_left = 61.0f;
  Ref<Animator> m_animator;
  AllyLifetime m_lifetime;
};

}  // namespace zr
