/*
 * Pages through weapons with one index, offers the current one for purchase or upgrade, and
 * assigns owned weapons to the carried slots. LoadAllWeapons has to run before drawing, since it
 * fills the slots, the list and the index; OnStart keeps that order. Purchases go out through
 * OnBuyPanel and slot choices through OnSelectWeapon, each with a function for the receiver to
 * call. Those functions lead back to BuyWeapons, BuyLevelWeapon and PutIntoSlot, which check
 * ownership again before changing anything.
 */
#include "ui/shop/panel_shop_weapons_player_1.hpp"

#include <string>

#include "foundations/saved_game.hpp"
#include "foundations/weapon_item.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/panels/text_blink.hpp"
#include "ui/shop/number_format.hpp"
#include "ui/shop/shop_offer.hpp"
#include "ui/shop/shop_wallet.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelShopWeaponsPlayer_1);

void PanelShopWeaponsPlayer_1::Describe(Fields<PanelShopWeaponsPlayer_1>& f) {
  f.Base<MenuSlidePanel>();
  // Loading the slots and saving them both use this value, so it decides whose slots the panel
  // reads and writes.
  f("m_pl_type", &PanelShopWeaponsPlayer_1::m_pl_type);
  f("m_curr_index_weapon", &PanelShopWeaponsPlayer_1::m_curr_index_weapon);
}

// Entries are levels to set, not amounts to add. Level 5 gives {2, 5, 0, 4, 0, 0}: fire rate
// becomes 2, critical 5 and accuracy 4, while the zeros leave the rest alone. The level itself is
// the index, so rows 0 and 1 hold the places before the first upgrade.
const std::array<int, 6>& PanelShopWeaponsPlayer_1::UpgradeRow(int level) {
  static const std::array<std::array<int, 6>, 9> rows = {{
      {0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0},
      {1, 2, 0, 0, 0, 0},  // 2
      {0, 0, 1, 2, 0, 0},  // 3
      {0, 0, 0, 0, 2, 2},  // 4
      {2, 5, 0, 4, 0, 0},  // 5
      {0, 7, 2, 0, 0, 0},  // 6
      {0, 8, 0, 0, 5, 0},  // 7
      {3, 9, 3, 6, 6, 4},  // 8
  }};
  // A level outside 0 to 8 gets row 0, which is all zeros, so it changes no attribute instead of
  // reading past the table.
  return rows[static_cast<std::size_t>(level >= 0 && level <= 8 ? level : 0)];
}

void PanelShopWeaponsPlayer_1::ApplyUpgrade(WeaponItem& weapon) {
  const std::string& name = weapon.Name();
  // The level goes up first because the row below is looked up by the new level: a weapon going
  // from 4 to 5 takes row 5.
  weapon.SetLevel(weapon.Level() + 1);
  SavedGame::SetWeaponLevel(name, weapon.Level());
  weapon.SetLevelDamage(weapon.LevelDamage() + 1);
  SavedGame::SetWeaponAttributeLevel(name, Constants::DAMAGE, weapon.LevelDamage());
  // An ARM weapon stops here, with its level and damage level already raised and saved.
  if (weapon.GetTypeWeapon() == Constants::TypeWeapon::ARM) return;
  const std::array<int, 6>& row = UpgradeRow(weapon.Level());
  // Plain functions rather than member pointers: GCC 12's bounds check misreads an
  // index into a table of member-function pointers.
  struct Attribute {
    const char* suffix;
    void (*set)(WeaponItem&, int);
  };
  // The order must match the columns of UpgradeRow, as the loop pairs them by index. Swapping two
  // entries would set and save the wrong attributes.
  static const std::array<Attribute, 6> attributes = {{
      {Constants::FIRE_RATE, [](WeaponItem& w, int v) { w.SetLevelFireRate(v); }},
      {Constants::CRITICAL, [](WeaponItem& w, int v) { w.SetLevelCritical(v); }},
      {Constants::CLIP_SIZE, [](WeaponItem& w, int v) { w.SetLevelClipSize(v); }},
      {Constants::ACCURACY, [](WeaponItem& w, int v) { w.SetLevelAccuracy(v); }},
      {Constants::PIERCE_ARMOR, [](WeaponItem& w, int v) { w.SetLevelPierceArmor(v); }},
      {Constants::RELOAD_SPEED, [](WeaponItem& w, int v) { w.SetLevelReloadSpeed(v); }},
  }};
  for (std::size_t i = 0; i < row.size(); ++i) {
    // Writing a zero would wipe out a level reached earlier: row 6 has 0 for fire rate, which
    // keeps the 2 set at level 5.
    if (row[i] == 0) continue;
    attributes[i].set(weapon, row[i]);
    SavedGame::SetWeaponAttributeLevel(name, attributes[i].suffix, row[i]);
  }
}

PanelShopWeaponsPlayer_1::PanelShopWeaponsPlayer_1() {
  m_time_move = 0.5f;
  m_start_position = {8000.0f, 40.0f, 0.0f};
  m_hide_position = {-8000.0f, 40.0f, 0.0f};
}

void PanelShopWeaponsPlayer_1::OnCreate() {
  MenuSlidePanel::OnCreate();
  m_image_avatar.Reset(FindImage("Panel/ImageBgIcon/ImageAvatar"));
  m_text_name.Reset(FindText("Panel/ImageBgName/TextName"));
  m_button_select_weapons.Reset(FindButton("Panel/ButtonSelectWeapons"));
  m_button_buy_weapons_for_gold.Reset(FindButton("Panel/ButtonBuyWeaponsGold"));
  m_text_gold.Reset(FindText("Panel/ButtonBuyWeaponsGold/TextGold"));
  m_text_damage.Reset(FindText("Panel/PanelDamage/TextDamage"));
  m_text_fire_rate.Reset(FindText("Panel/PanelDamage/TextFireRate"));
  m_text_clip.Reset(FindText("Panel/PanelDamage/TextClip"));
  m_text_accuracy.Reset(FindText("Panel/PanelDamage/TextAccuracy"));
  // The blink component sits on the damage text's own object. Without one, an upgrade simply skips
  // the blink.
  if (m_text_damage) m_text_blink_damage.Reset(m_text_damage->GetObject()->GetComponent<TextBlink>());
  m_image_bar_lv_weapon.Reset(FindImage("Panel/PanelLevelWeapons/ImageBarLevelWeapons/Bar"));
  m_button_add_lv_weapon.Reset(FindButton("Panel/PanelLevelWeapons/ButtonAddLevelWeapons"));
  if (Button* prev = FindButton("Panel/ButtonWeaponPrev")) prev->OnClick().Add(this, &PanelShopWeaponsPlayer_1::Prev);
  if (Button* next = FindButton("Panel/ButtonWeaponNext")) next->OnClick().Add(this, &PanelShopWeaponsPlayer_1::Next);
  if (m_button_add_lv_weapon) {
    m_button_add_lv_weapon->OnClick().Add(this, [this] {
      if (WeaponItem* weapon = CurrentWeapon()) {
        OnBuyPanel.Invoke(weapon->PriceLevel(), ShopWallet::Money(), ShopOffer::WeaponUpgrade(*weapon),
                          [self = Ref<PanelShopWeaponsPlayer_1>(this)] {
                            if (self) self->BuyLevelWeapon();
                          });
      }
    });
  }
  if (m_button_buy_weapons_for_gold) {
    m_button_buy_weapons_for_gold->OnClick().Add(this, [this] {
      if (const WeaponItem* weapon = CurrentWeapon()) {
        OnBuyPanel.Invoke(weapon->Cost(), ShopWallet::Money(), ShopOffer::Purchase(weapon->Name()),
                          [self = Ref<PanelShopWeaponsPlayer_1>(this)] {
                            if (self) self->BuyWeapons();
                          });
      }
    });
  }
  if (m_button_select_weapons) m_button_select_weapons->OnClick().Add(this, &PanelShopWeaponsPlayer_1::AskSelect);
  for (int i = 0; i < Constants::MAX_WEAPONS; ++i) {
    const std::string path = "Panel/SlotWeapons_" + std::to_string(i + 1);
    m_image_slot[i].Reset(FindImage(path + "/Image"));
    // The index is captured by value, so each button keeps its own number: SlotWeapons_1 passes 0.
    if (Button* slot = FindButton(path)) slot->OnClick().Add(this, [this, i] { SelectSlot(i); });
  }
}

void PanelShopWeaponsPlayer_1::OnStart() {
  LoadAllWeapons();
  UpdateAllShop();
}

void PanelShopWeaponsPlayer_1::ShowPanel(Callback /*callback*/) {
  if (!m_is_move_panel) SlideIn();
}

void PanelShopWeaponsPlayer_1::HidePanel(Callback /*callback*/) {
  if (!m_is_move_panel) SlideOut();
}

void PanelShopWeaponsPlayer_1::LoadAllWeapons() {
  m_weapon_slots = ShopCatalog::LoadSlots(m_pl_type);
  for (int i = 0; i < Constants::MAX_WEAPONS; ++i) ShowSlotPicture(i);
  m_list_weapons = ShopCatalog::Weapons(false);
  // The slots are loaded by now, so the panel can open on the weapon in slot 0, or at index 0 of
  // the list when that slot is empty.
  const WeaponItem* first = m_weapon_slots.weapon[0];
  m_curr_index_weapon = first ? ShopCatalog::IndexOf(m_list_weapons, first->Name()) : 0;
}

WeaponItem* PanelShopWeaponsPlayer_1::CurrentWeapon() const {
  if (m_list_weapons.empty()) return nullptr;
  return m_list_weapons[static_cast<std::size_t>(m_curr_index_weapon) % m_list_weapons.size()];
}

// The number must lie between 0 and MAX_WEAPONS - 1, as both arrays are indexed directly. An empty
// slot passes a null picture.
void PanelShopWeaponsPlayer_1::ShowSlotPicture(int number) {
  const WeaponItem* weapon = m_weapon_slots.weapon[number];
  ShopCatalog::ShowPicture(m_image_slot[number].Get(), weapon ? weapon->Icon() : nullptr);
}

void PanelShopWeaponsPlayer_1::UpdateAllShop() {
  const WeaponItem* weapon = CurrentWeapon();
  if (!weapon) return;
  if (m_image_avatar) m_image_avatar->SetSprite(weapon->Icon());
  if (m_text_name) m_text_name->SetText(weapon->Name());
  if (m_text_damage) m_text_damage->SetText(NumberFormat::Whole(weapon->GetDamage()));
  if (m_text_fire_rate) m_text_fire_rate->SetText(ShopOffer::FireRate(*weapon));
  if (m_text_clip) m_text_clip->SetText(ShopOffer::Clip(*weapon));
  if (m_text_accuracy) m_text_accuracy->SetText(ShopOffer::Accuracy(*weapon));
  if (m_image_bar_lv_weapon) m_image_bar_lv_weapon->SetFillAmount(ShopCatalog::WeaponLevelBar(*weapon));
  UpdateInteractableButtonAdd();
  UpdateButtonSelectedAndBuy();
}

void PanelShopWeaponsPlayer_1::UpdateInteractableButtonAdd() {
  const WeaponItem* weapon = CurrentWeapon();
  if (!m_button_add_lv_weapon || !weapon) return;
  m_button_add_lv_weapon->SetInteractable(SavedGame::IsOwned(*weapon) &&
                                          weapon->Level() < ShopCatalog::kMaxWeaponLevel);
}

void PanelShopWeaponsPlayer_1::UpdateButtonSelectedAndBuy() {
  const WeaponItem* weapon = CurrentWeapon();
  if (!weapon) return;
  const bool owned = SavedGame::IsOwned(*weapon);
  if (m_button_select_weapons) m_button_select_weapons->GetObject()->SetActive(owned);
  if (m_button_buy_weapons_for_gold) m_button_buy_weapons_for_gold->GetObject()->SetActive(!owned);
  if (!owned && m_text_gold) m_text_gold->SetText(std::to_string(weapon->Cost()));
}

void PanelShopWeaponsPlayer_1::Prev() {
  if (m_list_weapons.empty()) return;
  const int count = static_cast<int>(m_list_weapons.size());
  // The first weapon wraps round to the last: with 12 weapons, index 0 becomes (0 - 1 + 12) % 12 =
  // 11.
  m_curr_index_weapon = (m_curr_index_weapon - 1 + count) % count;
  UpdateAllShop();
}

void PanelShopWeaponsPlayer_1::Next() {
  if (m_list_weapons.empty()) return;
  m_curr_index_weapon = (m_curr_index_weapon + 1) % static_cast<int>(m_list_weapons.size());
  UpdateAllShop();
}

// Brings a slot's weapon into view without changing the slot. The match is by name, and an empty
// slot or a weapon absent from the list leaves the view as it is.
void PanelShopWeaponsPlayer_1::SelectSlot(int number) {
  const WeaponItem* weapon = m_weapon_slots.weapon[number];
  if (!weapon) return;
  for (std::size_t i = 0; i < m_list_weapons.size(); ++i) {
    if (m_list_weapons[i]->Name() == weapon->Name()) {
      m_curr_index_weapon = static_cast<int>(i);
      UpdateAllShop();
      return;
    }
  }
}

void PanelShopWeaponsPlayer_1::AskSelect() {
  const WeaponItem* weapon = CurrentWeapon();
  if (!weapon || !SavedGame::IsOwned(*weapon)) return;
  auto icon = [this](int i) { return m_weapon_slots.weapon[i] ? m_weapon_slots.weapon[i]->Icon() : nullptr; };
  // The weapon to assign is not passed along; PutIntoSlot asks CurrentWeapon again when the slot
  // number comes back.
  OnSelectWeapon.Invoke(icon(0), icon(1), icon(2), [self = Ref<PanelShopWeaponsPlayer_1>(this)](int slot) {
    if (self) self->PutIntoSlot(slot);
  });
}

void PanelShopWeaponsPlayer_1::PutIntoSlot(int number) {
  WeaponItem* weapon = CurrentWeapon();
  // The number arrives through a callback run by the receiver, so its range is checked before it
  // indexes the slot array.
  if (!weapon || number < 0 || number >= Constants::MAX_WEAPONS || !SavedGame::IsOwned(*weapon)) return;
  // The slot's previous weapon is replaced, and a weapon that also sits in another slot stays
  // there.
  m_weapon_slots.weapon[number] = weapon;
  ShowSlotPicture(number);
  // The asset's name is its file name under "Items/Weapons", so it loads back by it.
  SavedGame::SetWeaponNameSlot(m_pl_type, number, weapon->Name());
  // The weapon just put into a slot is the one in hand when the next level starts.
  SavedGame::SetWeaponCurr(m_pl_type, number);
  SavedState::Flush();
}

void PanelShopWeaponsPlayer_1::BuyLevelWeapon() {
  WeaponItem* weapon = CurrentWeapon();
  if (!weapon || !SavedGame::IsOwned(*weapon) || weapon->Level() >= ShopCatalog::kMaxWeaponLevel) return;
  // Payment is the last check. Nothing after it returns early, so a paid upgrade goes on to be
  // applied, shown and flushed.
  if (!ShopWallet::Pay(weapon->PriceLevel())) return;
  ApplyUpgrade(*weapon);
  if (m_text_blink_damage) m_text_blink_damage->Blink();
  OnUpdateMoney.Invoke();
  // The stats, the level bar and the upgrade button can all change, so everything is redrawn.
  // Reaching the top level turns the button off here.
  UpdateAllShop();
  SavedState::Flush();
}

void PanelShopWeaponsPlayer_1::BuyWeapons() {
  WeaponItem* weapon = CurrentWeapon();
  if (!weapon || SavedGame::IsOwned(*weapon)) return;
  if (!ShopWallet::Pay(weapon->Cost())) return;
  SavedGame::SetBought(weapon->Name());
  OnUpdateMoney.Invoke();
  // Only ownership has changed, so the stats and level bar are not redrawn. The weapon enters no
  // slot until the player picks one.
  UpdateInteractableButtonAdd();
  UpdateButtonSelectedAndBuy();
  SavedState::Flush();
}

}  // namespace zr
