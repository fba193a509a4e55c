#pragma once

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/super/super_weapon.hpp"

namespace zr {

// Throws five saw blades from the aim pivot, a quarter turn apart (the fifth flies
// the way the first does, so that way gets two).
class SuperSawManager : public SuperWeapon {
  ZR_CLASS(SuperSawManager)
 public:
  static constexpr int kSawCount = 5;
  static constexpr float kSawStep = 90.0f;

  void OnCreate() override;

  static void Describe(Fields<SuperSawManager>& f);

 protected:
  void Activate() override;

 private:
  Ref<Object> m_aim_rot;
  Ref<Object> m_saw;
  // Kept for the data: the blades go every way, so facing does not matter.
  bool m_is_flip = true;
};

}  // namespace zr
