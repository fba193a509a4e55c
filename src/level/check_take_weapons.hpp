#pragma once

#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Image;
class WeaponItem;

// Colours an interface image by whether a hidden weapon has been found: red while it
// is still hidden, green once found.
class CheckTakeWeapons : public Component {
  ZR_CLASS(CheckTakeWeapons)
 public:
  void OnStart() override;

  static void Describe(Fields<CheckTakeWeapons>& f);

 private:
  Ref<Image> m_image;
  WeaponItem* m_weapon_item = nullptr;
  Color m_red{0.898f, 0.282f, 0.302f, 1.0f};
  Color m_green{0.243f, 0.812f, 0.431f, 1.0f};
};

}  // namespace zr
