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

class Sprite;
class TextBlink;
class WeaponItem;

// The first player's weapon shop: browse every weapon, buy it, upgrade it (level 1 to
// 8; each level also lifts a row of attributes) and put owned weapons into the three
// slots the player carries into the level.
class PanelShopWeaponsPlayer_1 : public MenuSlidePanel {
  ZR_CLASS(PanelShopWeaponsPlayer_1)
 public:
  using SlotCallback = std::function<void(int)>;

  // Price, money, what the offer is and gives, and the purchase to run once confirmed.
  MulticastEvent<int, int, std::string, std::function<void()>> OnBuyPanel;
  MulticastEvent<> OnUpdateMoney;
  MulticastEvent<Sprite*, Sprite*, Sprite*, SlotCallback> OnSelectWeapon;

  // The attribute levels a weapon reaches with its overall level (0: unchanged):
  // fire rate, critical, clip size, accuracy, pierce armour, reload speed.
  static const std::array<int, 6>& UpgradeRow(int level);
  // Raises the weapon's level and damage level and, unless it is a melee weapon, the
  // attributes of the new level's row; saves every value it sets.
  static void ApplyUpgrade(WeaponItem& weapon);

  PanelShopWeaponsPlayer_1();
  void OnCreate() override;
  void OnStart() override;
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;

  void LoadAllWeapons();
  void UpdateAllShop();
  void SelectSlot(int number);
  void PutIntoSlot(int number);
  void Prev();
  void Next();
  void BuyLevelWeapon();
  void BuyWeapons();
  WeaponItem* CurrentWeapon() const;
  WeaponItem* SlotWeapon(int number) const { return m_weapon_slots.weapon[number]; }

  static void Describe(Fields<PanelShopWeaponsPlayer_1>& f);

 private:
  void UpdateInteractableButtonAdd();
  void UpdateButtonSelectedAndBuy();
  void ShowSlotPicture(int number);
  void AskSelect();

  Constants::TypePlayer m_pl_type = Constants::TypePlayer::PLAYERONE;
  Ref<Image> m_image_avatar;
  Ref<Text> m_text_name;
  Ref<Button> m_button_select_weapons;
  Ref<Button> m_button_buy_weapons_for_gold;
  Ref<Text> m_text_gold;
  Ref<Text> m_text_damage;
  Ref<Text> m_text_fire_rate;
  Ref<Text> m_text_clip;
  Ref<Text> m_text_accuracy;
  Ref<TextBlink> m_text_blink_damage;
  Ref<Image> m_image_bar_lv_weapon;
  Ref<Button> m_button_add_lv_weapon;
  std::array<Ref<Image>, Constants::MAX_WEAPONS> m_image_slot;

  std::vector<WeaponItem*> m_list_weapons;
  ShopCatalog::Slots m_weapon_slots;
  int m_curr_index_weapon = 0;
};

}  // namespace zr
