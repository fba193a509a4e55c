/*
 * Browses a list of characters through one index, which decides what is drawn, bought, upgraded or
 * selected. OnStart loads the list and the saved choice and then draws; paging moves the index and
 * redraws. Buying and upgrading take two steps: a tap sends price, money and offer text through
 * OnBuyPanel together with a function, and calling that function carries out the purchase. A
 * purchase pays first, then changes and saves the character, and tells listeners of the new money
 * through OnUpdateMoney.
 */
#include "ui/shop/panel_shop_player_1.hpp"

#include "foundations/body_item.hpp"
#include "foundations/saved_game.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/shop/shop_catalog.hpp"
#include "ui/shop/shop_offer.hpp"
#include "ui/shop/shop_wallet.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelShopPlayer_1);

// The widgets and the character list are not listed here; OnCreate and LoadAllCharacter fill them.
void PanelShopPlayer_1::Describe(Fields<PanelShopPlayer_1>& f) {
  f.Base<MenuSlidePanel>();
  f("m_character_selected", &PanelShopPlayer_1::m_character_selected);
  f("m_curr_index_character", &PanelShopPlayer_1::m_curr_index_character);
}

PanelShopPlayer_1::PanelShopPlayer_1() {
  m_time_move = 0.5f;
  m_start_position = {8000.0f, 40.0f, 0.0f};
  m_hide_position = {-8000.0f, 40.0f, 0.0f};
}

void PanelShopPlayer_1::OnCreate() {
  MenuSlidePanel::OnCreate();
  m_image_avatar.Reset(FindImage("Panel/ImageBgIcon/ImageAvatar"));
  m_text_name.Reset(FindText("Panel/ImageBgName/TextName"));
  m_button_prev.Reset(FindButton("Panel/ButtonCharacterPrev"));
  m_button_next.Reset(FindButton("Panel/ButtonCharacterNext"));
  m_image_super_icon.Reset(FindImage("Panel/PanelSuperWeapons/ImageIconSuperWeapons"));
  m_button_select_character.Reset(FindButton("Panel/ButtonSelectCharacter"));
  m_text_selected.Reset(FindText("Panel/ButtonSelectCharacter/Text"));
  m_button_buy_character_for_gold.Reset(FindButton("Panel/ButtonBuyCharacterGold"));
  m_text_gold.Reset(FindText("Panel/ButtonBuyCharacterGold/TextGold"));
  m_text_health.Reset(FindText("Panel/PanelStats/TextHealth"));
  m_text_armor.Reset(FindText("Panel/PanelStats/TextArmor"));
  m_text_speed.Reset(FindText("Panel/PanelStats/TextSpeed"));
  m_image_bar_lv_player.Reset(FindImage("Panel/PanelLevelPlayer/ImageBarLevelPlayer/Bar"));
  m_button_add_lv_player.Reset(FindButton("Panel/PanelLevelPlayer/ButtonAddLevelPlayer"));
  if (m_button_prev) m_button_prev->OnClick().Add(this, &PanelShopPlayer_1::Prev);
  if (m_button_next) m_button_next->OnClick().Add(this, &PanelShopPlayer_1::Next);
  if (m_button_add_lv_player) m_button_add_lv_player->OnClick().Add(this, &PanelShopPlayer_1::AskUpgrade);
  if (m_button_buy_character_for_gold) m_button_buy_character_for_gold->OnClick().Add(this, &PanelShopPlayer_1::AskBuy);
  if (m_button_select_character) m_button_select_character->OnClick().Add(this, &PanelShopPlayer_1::Select);
}

void PanelShopPlayer_1::OnStart() {
  LoadAllCharacter();
  UpdateAllShop();
}

void PanelShopPlayer_1::ShowPanel(Callback /*callback*/) {
  // A request made while a move is under way is dropped, not queued, and the callback is not run.
  if (!m_is_move_panel) SlideIn();
}

void PanelShopPlayer_1::HidePanel(Callback /*callback*/) {
  if (!m_is_move_panel) SlideOut();
}

void PanelShopPlayer_1::LoadAllCharacter() {
  m_list_body = ShopCatalog::Characters(false);
  // With no saved choice, the name already in m_character_selected stands. This has to be settled
  // before the index is looked up from that name.
  if (SavedState::HasKey(Constants::CHARACTER_SELECTED)) {
    m_character_selected = SavedGame::CharacterSelected(Constants::TypePlayer::PLAYERONE);
  }
  m_curr_index_character = ShopCatalog::IndexOf(m_list_body, m_character_selected);
}

BodyItem* PanelShopPlayer_1::CurrentBody() const {
  if (m_list_body.empty()) return nullptr;
  // The remainder keeps the lookup inside the list even when the index is too large: index 7 in a
  // list of 5 gives 2. The empty list is handled first because a remainder by zero is undefined.
  return m_list_body[static_cast<std::size_t>(m_curr_index_character) % m_list_body.size()];
}

void PanelShopPlayer_1::UpdateAllShop() {
  const BodyItem* body = CurrentBody();
  if (!body) return;
  if (m_image_avatar) m_image_avatar->SetSprite(body->Icon());
  if (m_text_name) m_text_name->SetText(body->Name());
  ShopCatalog::ShowCharacterStats(*body, m_text_health.Get(), m_text_armor.Get(), m_text_speed.Get());
  if (m_image_super_icon) m_image_super_icon->SetSprite(body->SuperWeaponIcon());
  UpdateInteractableButtonAdd();
  UpdateButtonSelectedAndBuy();
  UpdateProgressBarLevelPlayer();
}

void PanelShopPlayer_1::UpdateInteractableButtonAdd() {
  const BodyItem* body = CurrentBody();
  if (!m_button_add_lv_player || !body) return;
  // Only the health level is compared with the limit, since an upgrade raises armour and speed
  // along with it.
  m_button_add_lv_player->SetInteractable(SavedGame::IsOwned(*body) &&
                                          body->LevelHealth() < ShopCatalog::kMaxCharacterLevel);
}

void PanelShopPlayer_1::UpdateProgressBarLevelPlayer() {
  const BodyItem* body = CurrentBody();
  if (m_image_bar_lv_player && body) {
    m_image_bar_lv_player->SetFillAmount(static_cast<float>(body->LevelHealth()) * ShopCatalog::kLevelBarStep);
  }
}

// Ownership decides which of the two buttons is active, never both. The price is written only for
// a character not yet owned, and the select text only for an owned one.
void PanelShopPlayer_1::UpdateButtonSelectedAndBuy() {
  const BodyItem* body = CurrentBody();
  if (!body) return;
  const bool owned = SavedGame::IsOwned(*body);
  if (m_button_select_character) m_button_select_character->GetObject()->SetActive(owned);
  if (m_button_buy_character_for_gold) m_button_buy_character_for_gold->GetObject()->SetActive(!owned);
  if (!owned) {
    if (m_text_gold) m_text_gold->SetText(std::to_string(body->Cost()));
    return;
  }
  ShopCatalog::ShowSelectText(m_text_selected.Get(), body->Name() == m_character_selected);
}

void PanelShopPlayer_1::Prev() {
  if (m_list_body.empty()) return;
  const int count = static_cast<int>(m_list_body.size());
  // Adding the count keeps the value from going negative, as -1 % 5 is -1 in C++. With 5
  // characters, index 0 becomes (0 - 1 + 5) % 5 = 4.
  m_curr_index_character = (m_curr_index_character - 1 + count) % count;
  UpdateAllShop();
}

void PanelShopPlayer_1::Next() {
  if (m_list_body.empty()) return;
  m_curr_index_character = (m_curr_index_character + 1) % static_cast<int>(m_list_body.size());
  UpdateAllShop();
}

void PanelShopPlayer_1::Select() {
  const BodyItem* body = CurrentBody();
  // Browsing does not change the choice; it takes this call on an owned character. Choosing the
  // one already selected returns early, so nothing is written.
  if (!body || !SavedGame::IsOwned(*body) || body->Name() == m_character_selected) return;
  m_character_selected = body->Name();
  SavedGame::SetCharacterSelected(Constants::TypePlayer::PLAYERONE, m_character_selected);
  SavedState::Flush();
  UpdateInteractableButtonAdd();
  UpdateButtonSelectedAndBuy();
}

void PanelShopPlayer_1::AskUpgrade() {
  BodyItem* body = CurrentBody();
  if (!body) return;
  // Ownership and level are not checked here but in BuyLevelPlayer, when the confirmation arrives.
  // The lambda tests its Ref first, so a confirmation that finds it empty does nothing.
  OnBuyPanel.Invoke(body->PriceLevelHealth(), ShopWallet::Money(), ShopOffer::CharacterUpgrade(*body),
                    [self = Ref<PanelShopPlayer_1>(this)] {
                      if (self) self->BuyLevelPlayer();
                    });
}

void PanelShopPlayer_1::AskBuy() {
  const BodyItem* body = CurrentBody();
  if (!body) return;
  OnBuyPanel.Invoke(body->Cost(), ShopWallet::Money(), ShopOffer::Purchase(body->Name()),
                    [self = Ref<PanelShopPlayer_1>(this)] {
                      if (self) self->BuyCharacter();
                    });
}

void PanelShopPlayer_1::BuyLevelPlayer() {
  BodyItem* body = CurrentBody();
  // Not owned or already at the top: nothing to sell.
  if (!body || !SavedGame::IsOwned(*body) || body->LevelHealth() >= ShopCatalog::kMaxCharacterLevel) return;
  // Nothing has changed yet when payment fails, so there is nothing to undo. The price is read
  // before the levels go up.
  if (!ShopWallet::Pay(body->PriceLevelHealth())) return;
  body->SetLevelHealth(body->LevelHealth() + 1);
  body->SetLevelArmor(body->LevelArmor() + 1);
  body->SetLevelSpeed(body->LevelSpeed() + 1);
  // Saving follows the increments, so the new levels are stored: a health level of 3 is written as
  // 4.
  SavedGame::SetBodyUpgradeLevel(body->Name(), Constants::BUY_HEALTH, body->LevelHealth());
  SavedGame::SetBodyUpgradeLevel(body->Name(), Constants::BUY_ARMOR, body->LevelArmor());
  SavedGame::SetBodyUpgradeLevel(body->Name(), Constants::BUY_SPEED, body->LevelSpeed());
  OnUpdateMoney.Invoke();
  ShopCatalog::ShowCharacterStats(*body, m_text_health.Get(), m_text_armor.Get(), m_text_speed.Get());
  UpdateInteractableButtonAdd();
  UpdateProgressBarLevelPlayer();
  SavedState::Flush();
}

void PanelShopPlayer_1::BuyCharacter() {
  BodyItem* body = CurrentBody();
  // A character already owned returns before Pay, so a repeated confirmation costs nothing. Buying
  // does not select the character; it only refreshes the buttons so that the player can.
  if (!body || SavedGame::IsOwned(*body)) return;
  if (!ShopWallet::Pay(body->Cost())) return;
  SavedGame::SetBought(body->Name());
  OnUpdateMoney.Invoke();
  UpdateInteractableButtonAdd();
  UpdateButtonSelectedAndBuy();
  SavedState::Flush();
}

}  // namespace zr
