/*
 * Lets the second player browse and choose a character and fill the weapon slots. Two indices into
 * the catalogue lists mark what is being looked at; stepping moves them and redraws, and saves
 * nothing. Saving happens in SelectCharacter and PutIntoSlot, which write to SavedGame and flush
 * at once. To fill a slot, the panel raises OnSelectWeapon with the slot icons and a callback, and
 * the slot number passed to that callback reaches PutIntoSlot.
 */
#include "ui/shop/panel_select_player_2.hpp"

#include "foundations/body_item.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/weapon_item.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/shop/number_format.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelSelectPlayer_2);

namespace {

// An empty list gives null, which is why callers test the result. The remainder keeps the index
// inside the list: index 5 in a list of 4 reads item 1.
template <class Item>
Item* At(const std::vector<Item*>& items, int index) {
  return items.empty() ? nullptr : items[static_cast<std::size_t>(index) % items.size()];
}

// Steps around the ends of a list. C++ remainders keep the sign, so n is added before the second
// one: from index 0 of 4, a step of -1 gives -1, then 3. From index 3, a step of 1 gives 0. An
// empty list stays at 0 and avoids dividing by zero.
int Stepped(int index, int step, std::size_t count) {
  const int n = static_cast<int>(count);
  return n == 0 ? 0 : ((index + step) % n + n) % n;
}

}  // namespace

void PanelSelectPlayer_2::Describe(Fields<PanelSelectPlayer_2>& f) {
  f.Base<MenuSlidePanel>();
  f("m_pl_type", &PanelSelectPlayer_2::m_pl_type);
  f("m_character_selected", &PanelSelectPlayer_2::m_character_selected);
  f("m_curr_index_character", &PanelSelectPlayer_2::m_curr_index_character);
  f("m_curr_index_weapon", &PanelSelectPlayer_2::m_curr_index_weapon);
}

PanelSelectPlayer_2::PanelSelectPlayer_2() {
  m_time_move = 0.5f;
  m_start_position = {8000.0f, 40.0f, 0.0f};
  m_hide_position = {-8000.0f, 40.0f, 0.0f};
}

void PanelSelectPlayer_2::OnCreate() {
  MenuSlidePanel::OnCreate();
  m_image_avatar_character.Reset(FindImage("Panel/ImageBgIconCharacter/ImageAvatar"));
  m_text_name_character.Reset(FindText("Panel/ImageBgNameCharacter/TextName"));
  m_text_selected_character.Reset(FindText("Panel/ButtonSelectCharacter/Text"));
  m_text_health.Reset(FindText("Panel/PanelStatsCharacter/TextHealth"));
  m_text_armor.Reset(FindText("Panel/PanelStatsCharacter/TextArmor"));
  m_text_speed.Reset(FindText("Panel/PanelStatsCharacter/TextSpeed"));
  m_image_avatar_weapon.Reset(FindImage("Panel/ImageBgIconWeapons/ImageAvatar"));
  m_text_name_weapon.Reset(FindText("Panel/ImageBgNameWeapons/TextName"));
  m_text_damage.Reset(FindText("Panel/PanelDamage/TextDamage"));
  m_image_bar_lv_weapon.Reset(FindImage("Panel/PanelLevelWeapons/ImageBarLevelWeapons/Bar"));
  if (Button* b = FindButton("Panel/ButtonCharacterPrev")) b->OnClick().Add(this, [this] { StepCharacter(-1); });
  if (Button* b = FindButton("Panel/ButtonCharacterNext")) b->OnClick().Add(this, [this] { StepCharacter(1); });
  if (Button* b = FindButton("Panel/ButtonSelectCharacter"))
    b->OnClick().Add(this, &PanelSelectPlayer_2::SelectCharacter);
  if (Button* b = FindButton("Panel/ButtonWeaponPrev")) b->OnClick().Add(this, [this] { StepWeapon(-1); });
  if (Button* b = FindButton("Panel/ButtonWeaponNext")) b->OnClick().Add(this, [this] { StepWeapon(1); });
  if (Button* b = FindButton("Panel/ButtonSelectWeapons")) {
    b->OnClick().Add(this, [this] {
      if (!CurrentWeapon()) return;
      // An empty slot is offered with a null icon. The three calls below use the fixed slots 0 to
      // 2, so they have to be changed together with MAX_WEAPONS.
      auto icon = [this](int i) { return m_weapon_slots.weapon[i] ? m_weapon_slots.weapon[i]->Icon() : nullptr; };
      // The answer may come later, so the panel is held by Ref. PutIntoSlot reads the current
      // weapon when the answer arrives, not when the question was asked.
      OnSelectWeapon.Invoke(icon(0), icon(1), icon(2), [self = Ref<PanelSelectPlayer_2>(this)](int slot) {
        if (self) self->PutIntoSlot(slot);
      });
    });
  }
  for (int i = 0; i < Constants::MAX_WEAPONS; ++i) {
    // Object names count from 1 and the arrays from 0: i = 0 finds "Panel/SlotWeapons_1". The
    // lambda captures i by value, so each button keeps its own slot.
    const std::string path = "Panel/SlotWeapons_" + std::to_string(i + 1);
    m_image_slot[i].Reset(FindImage(path + "/Image"));
    if (Button* slot = FindButton(path)) slot->OnClick().Add(this, [this, i] { SelectSlot(i); });
  }
}

// Each load comes before its update, because the update draws the item at the index the load has
// set.
void PanelSelectPlayer_2::OnStart() {
  LoadAllCharacter();
  UpdateAllCharacter();
  LoadAllWeapons();
  UpdateAllWeapons();
}

// A request during a slide is dropped, not queued; HidePanel does the same. The weapon part is
// drawn again once the slide has ended, so its damage and level are read afresh.
void PanelSelectPlayer_2::ShowPanel(Callback /*callback*/) {
  if (m_is_move_panel) return;
  SlideIn([self = Ref<PanelSelectPlayer_2>(this)] {
    if (self) self->UpdateAllWeapons();
  });
}

void PanelSelectPlayer_2::HidePanel(Callback /*callback*/) {
  if (!m_is_move_panel) SlideOut();
}

// Without a saved choice, m_character_selected keeps the value it already had. Browsing starts at
// that character, so the list must be filled before the index is looked up.
void PanelSelectPlayer_2::LoadAllCharacter() {
  m_list_body = ShopCatalog::Characters(true);
  if (SavedState::HasKey(Constants::CHARACTER_SELECTED_2)) {
    m_character_selected = SavedGame::CharacterSelected(Constants::TypePlayer::PLAYERTWO);
  }
  m_curr_index_character = ShopCatalog::IndexOf(m_list_body, m_character_selected);
}

BodyItem* PanelSelectPlayer_2::CurrentBody() const { return At(m_list_body, m_curr_index_character); }
WeaponItem* PanelSelectPlayer_2::CurrentWeapon() const { return At(m_list_weapons, m_curr_index_weapon); }

// Draws the character being browsed, which need not be the selected one; comparing the names
// decides what the select button says.
void PanelSelectPlayer_2::UpdateAllCharacter() {
  const BodyItem* body = CurrentBody();
  if (!body) return;
  if (m_image_avatar_character) m_image_avatar_character->SetSprite(body->Icon());
  if (m_text_name_character) m_text_name_character->SetText(body->Name());
  ShopCatalog::ShowCharacterStats(*body, m_text_health.Get(), m_text_armor.Get(), m_text_speed.Get());
  ShopCatalog::ShowSelectText(m_text_selected_character.Get(), body->Name() == m_character_selected);
}

void PanelSelectPlayer_2::StepCharacter(int step) {
  m_curr_index_character = Stepped(m_curr_index_character, step, m_list_body.size());
  UpdateAllCharacter();
}

// Choosing the character that is already selected returns early, without another write to the
// save.
void PanelSelectPlayer_2::SelectCharacter() {
  const BodyItem* body = CurrentBody();
  if (!body || body->Name() == m_character_selected) return;
  m_character_selected = body->Name();
  SavedGame::SetCharacterSelected(Constants::TypePlayer::PLAYERTWO, m_character_selected);
  SavedState::Flush();
  ShopCatalog::ShowSelectText(m_text_selected_character.Get(), true);
}

// Browsing starts at the weapon in the first slot, or at the start of the list when that slot is
// empty. The slots are therefore loaded before the index is set.
void PanelSelectPlayer_2::LoadAllWeapons() {
  m_weapon_slots = ShopCatalog::LoadSlots(m_pl_type);
  for (int i = 0; i < Constants::MAX_WEAPONS; ++i) ShowSlotPicture(i);
  m_list_weapons = ShopCatalog::Weapons(true);
  const WeaponItem* first = m_weapon_slots.weapon[0];
  m_curr_index_weapon = first ? ShopCatalog::IndexOf(m_list_weapons, first->Name()) : 0;
}

void PanelSelectPlayer_2::ShowSlotPicture(int number) {
  const WeaponItem* weapon = m_weapon_slots.weapon[number];
  ShopCatalog::ShowPicture(m_image_slot[number].Get(), weapon ? weapon->Icon() : nullptr);
}

// With no weapon to show, the widgets keep their last content.
void PanelSelectPlayer_2::UpdateAllWeapons() {
  const WeaponItem* weapon = CurrentWeapon();
  if (!weapon) return;
  if (m_image_avatar_weapon) m_image_avatar_weapon->SetSprite(weapon->Icon());
  if (m_text_name_weapon) m_text_name_weapon->SetText(weapon->Name());
  if (m_text_damage) m_text_damage->SetText(NumberFormat::Whole(weapon->GetDamage()));
  if (m_image_bar_lv_weapon) m_image_bar_lv_weapon->SetFillAmount(ShopCatalog::WeaponLevelBar(*weapon));
}

void PanelSelectPlayer_2::StepWeapon(int step) {
  m_curr_index_weapon = Stepped(m_curr_index_weapon, step, m_list_weapons.size());
  UpdateAllWeapons();
}

// Jumps the browser to the weapon held in a slot, matching by name. An empty slot, or a weapon
// that is not in the list, leaves the view unchanged.
void PanelSelectPlayer_2::SelectSlot(int number) {
  const WeaponItem* weapon = m_weapon_slots.weapon[number];
  if (!weapon) return;
  for (std::size_t i = 0; i < m_list_weapons.size(); ++i) {
    if (m_list_weapons[i]->Name() == weapon->Name()) {
      m_curr_index_weapon = static_cast<int>(i);
      UpdateAllWeapons();
      return;
    }
  }
}

void PanelSelectPlayer_2::PutIntoSlot(int number) {
  WeaponItem* weapon = CurrentWeapon();
  // The number comes from whoever answers OnSelectWeapon, so it is checked before it indexes the
  // slot array.
  if (!weapon || number < 0 || number >= Constants::MAX_WEAPONS) return;
  m_weapon_slots.weapon[number] = weapon;
  ShowSlotPicture(number);
  SavedGame::SetWeaponNameSlot(m_pl_type, number, weapon->Name());
  // The weapon just put into a slot is the one in hand when the next level starts.
  SavedGame::SetWeaponCurr(m_pl_type, number);
  // One flush covers both the slot's weapon and the current slot number set above.
  SavedState::Flush();
}

}  // namespace zr
