#pragma once

#include "foundations/constants.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Button;
class Image;
class Sprite;
class WeaponItem;
class WeaponManager;

// The weapon-switch button: shows the player's current weapon (the bare arm for an
// empty hand) and a press equips the next slot; a touch player has no other way.
class ButtonWeaponsChange : public Component {
  ZR_CLASS(ButtonWeaponsChange)
 public:
  using TypePlayer = Constants::TypePlayer;
  static constexpr float kLookupRetrySeconds = 0.1f;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void NextWeapon();

  static void Describe(Fields<ButtonWeaponsChange>& f);

 private:
  Routine FindWeaponManager();
  void OnCurrGunChanged(WeaponItem* item, TypePlayer type_player);
  void ShowWeapon(const WeaponItem* item);

  TypePlayer m_type_player = TypePlayer::PLAYERONE;
  Sprite* m_sprite_arm = nullptr;
  Ref<Image> m_image_icon;
  Ref<Button> m_button_weapons_changed;
  Ref<WeaponManager> m_weapon_manager;
};

}  // namespace zr
