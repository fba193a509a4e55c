#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/multicast_event.hpp"
#include "ui/menu/menu_slide_panel.hpp"

namespace zr {

class BodyItem;

// The first player's character shop: browse the characters, buy one, upgrade it (one
// upgrade raises health, armour and speed together at the health price, up to level
// 7) and pick the one to play.
class PanelShopPlayer_1 : public MenuSlidePanel {
  ZR_CLASS(PanelShopPlayer_1)
 public:
  // Price, the money at hand, and the purchase to run once confirmed.
  using CallbackBuy = std::function<void(int, int, std::function<void()>)>;

  // Price, money, what the offer is and gives, and the purchase to run once confirmed.
  MulticastEvent<int, int, std::string, std::function<void()>> OnBuyPanel;
  MulticastEvent<> OnUpdateMoney;

  PanelShopPlayer_1();
  void OnCreate() override;
  void OnStart() override;
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;

  void LoadAllCharacter();
  void UpdateAllShop();
  void Prev();
  void Next();
  void Select();
  void BuyLevelPlayer();
  void BuyCharacter();
  BodyItem* CurrentBody() const;
  const std::string& CharacterSelected() const { return m_character_selected; }

  static void Describe(Fields<PanelShopPlayer_1>& f);

 private:
  void UpdateInteractableButtonAdd();
  void UpdateButtonSelectedAndBuy();
  void UpdateProgressBarLevelPlayer();
  void AskUpgrade();
  void AskBuy();

  Ref<Image> m_image_avatar;
  Ref<Text> m_text_name;
  Ref<Button> m_button_prev;
  Ref<Button> m_button_next;
  Ref<Image> m_image_super_icon;
  Ref<Button> m_button_select_character;
  Ref<Text> m_text_selected;
  Ref<Button> m_button_buy_character_for_gold;
  Ref<Text> m_text_gold;
  Ref<Text> m_text_health;
  Ref<Text> m_text_armor;
  Ref<Text> m_text_speed;
  Ref<Image> m_image_bar_lv_player;
  Ref<Button> m_button_add_lv_player;

  std::vector<BodyItem*> m_list_body;
  std::string m_character_selected = "VUZAV";
  int m_curr_index_character = 0;
};

}  // namespace zr
