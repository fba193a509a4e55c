#pragma once

#include "foundations/constants.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"
#include "platform/input/key.hpp"

namespace zr {

class Button;
class Image;
class Sprite;

// A player's super-weapon button and charge meter in one: damage dealt to enemies by
// anyone fills it; a full meter released by a click or the key tells that player's
// super weapon to act ("SuperWeaponActivate") and empties it, and for ten seconds
// after that dealt damage does not charge.
class SuperWeaponActivate : public Component {
  ZR_CLASS(SuperWeaponActivate)
 public:
  using TypePlayer = Constants::TypePlayer;
  static constexpr float kLockSeconds = 10.0f;

  // Damage needed for a full meter on a level; 8 and above use the panel's own value.
  static float ChargeForLevel(int level, float own_max);

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  // The release: does nothing while control is blocked or the meter is not full.
  void Activate();
  float CurrDamage() const { return m_curr_damage; }
  float MaxDamage() const { return m_max_damage; }
  float Cooldown() const { return m_cooldown; }
  TypePlayer Player() const { return m_type_player; }

  static void Describe(Fields<SuperWeaponActivate>& f);

 private:
  void OnDmg(float amount);
  void OnFull();
  void OnIconUpdate(TypePlayer type_player, Sprite* icon);
  void Refresh();

  float m_max_damage = 10000.0f;
  float m_curr_damage = 0.0f;
  int m_number_curr_scene = 0;
  TypePlayer m_type_player = TypePlayer::PLAYERONE;
  Ref<Button> m_button_super_weapon_activate;
  Ref<Image> m_image_weapon;
  Ref<Image> m_image_red;
  float m_cooldown = 0.0f;
  Key m_key_super_weapons = Key::F;
};

}  // namespace zr
