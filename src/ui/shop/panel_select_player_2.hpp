/*
 * Declares the second player's loadout panel, which keeps two lists of items, an index into each
 * and the weapons now in the slots. The load methods fill the lists, the update methods draw the
 * item at the index, and the step and select methods change what is current.
 */
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundations/constants.hpp"
#include "platform/core/multicast_event.hpp"
#include "ui/menu/menu_slide_panel.hpp"
#include "ui/shop/shop_catalog.hpp"

namespace zr {

class BodyItem;
class Sprite;
class WeaponItem;

// The second player's loadout: a character and three weapon slots chosen from what
// the first player has bought. Nothing is sold here.
class PanelSelectPlayer_2 : public MenuSlidePanel {
  ZR_CLASS(PanelSelectPlayer_2)
 public:
  using SlotCallback = std::function<void(int)>;

  // Carries the pictures of slots 0 to 2, null for an empty slot, and a callback that takes the
  // chosen slot number, counted from 0.
  MulticastEvent<Sprite*, Sprite*, Sprite*, SlotCallback> OnSelectWeapon;
  // Subscribed by the loadout scene; this panel sells nothing, so it never raises it.
  MulticastEvent<> OnUpdateMoney;

  PanelSelectPlayer_2();
  void OnCreate() override;
  void OnStart() override;
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;

  void LoadAllCharacter();
  void UpdateAllCharacter();
  void LoadAllWeapons();
  void UpdateAllWeapons();
  // Brings the slot's weapon on display. The number indexes the slots directly, so it has to lie
  // between 0 and MAX_WEAPONS - 1.
  void SelectSlot(int number);
  // Places the weapon on display and saves it; a number out of range changes nothing.
  void PutIntoSlot(int number);
  void StepCharacter(int step);
  void StepWeapon(int step);
  void SelectCharacter();
  BodyItem* CurrentBody() const;
  WeaponItem* CurrentWeapon() const;
  const std::vector<BodyItem*>& Characters() const { return m_list_body; }
  const std::vector<WeaponItem*>& WeaponsListed() const { return m_list_weapons; }

  static void Describe(Fields<PanelSelectPlayer_2>& f);

 private:
  void ShowSlotPicture(int number);

  Constants::TypePlayer m_pl_type = Constants::TypePlayer::PLAYERTWO;
  Ref<Image> m_image_avatar_character;
  Ref<Text> m_text_name_character;
  Ref<Text> m_text_selected_character;
  Ref<Text> m_text_health;
  Ref<Text> m_text_armor;
  Ref<Text> m_text_speed;
  Ref<Image> m_image_avatar_weapon;
  Ref<Text> m_text_name_weapon;
  Ref<Text> m_text_damage;
  Ref<Image> m_image_bar_lv_weapon;
  std::array<Ref<Image>, Constants::MAX_WEAPONS> m_image_slot;

  std::vector<BodyItem*> m_list_body;
  // Holds until a saved choice replaces it, and is compared with the names of the characters.
  std::string m_character_selected = "VUZAV";
  int m_curr_index_character = 0;
  std::vector<WeaponItem*> m_list_weapons;
  ShopCatalog::Slots m_weapon_slots;
  int m_curr_index_weapon = 0;
};

}  // namespace zr
