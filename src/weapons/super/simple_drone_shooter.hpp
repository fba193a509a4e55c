#pragma once

#include "weapons/super/ally_shooter.hpp"

namespace zr {

// The gunner of the shooting drone: a single-shot gun below its child "Gun".
class SimpleDroneShooter : public AllyShooter {
  ZR_CLASS(SimpleDroneShooter)
 public:
  static void Describe(Fields<SimpleDroneShooter>& f);

 protected:
  const char* GunSlotPath() const override { return "Gun"; }
};

}  // namespace zr
