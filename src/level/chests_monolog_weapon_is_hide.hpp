#pragma once

#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class WeaponItem;

// A hint that points at a hidden weapon's chest: it switches its object off once the
// weapon has been found (or when it names no weapon), on every later visit too.
class ChestsMonologWeaponIsHide : public Component {
  ZR_CLASS(ChestsMonologWeaponIsHide)
 public:
  void OnCreate() override;

  static void Describe(Fields<ChestsMonologWeaponIsHide>& f);

 private:
  WeaponItem* m_weapon_item = nullptr;
};

}  // namespace zr
