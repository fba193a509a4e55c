#pragma once

namespace zr {

// An enemy's attack behaviour that can switch its gait from walking to running; the
// melee and exploding attackers offer it, and HalfLivesRun finds it by this type.
class AttackRunSwitch {
 public:
  virtual ~AttackRunSwitch() = default;
  virtual void ToRun() = 0;
};

}  // namespace zr
