#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Button;
class FadeImage;
class PanelAddMoney;
class PanelBuyDialog;
class PanelSelectPlayer_2;
class PanelSelectWeapon;
class PanelShopPlayer_1;
class PanelShopWeaponsPlayer_1;
class Text;

// The loadout scene's controller: character shop, weapon shop and, for two players,
// the second player's panel one after the other; "next" at the end opens the level
// that NextLoadScene names, the menu button steps back (from the character shop to
// the menu scene).
class SelectCharacter : public Component {
  ZR_CLASS(SelectCharacter)
 public:
  void OnCreate() override;
  void OnStart() override;

  void LoadLevel(const std::string& level);
  void UpdateTextMoney();
  void Next();
  void ToMenu();

  static void Describe(Fields<SelectCharacter>& f);

 private:
  Ref<FadeImage> m_fade_image;
  Ref<PanelShopPlayer_1> m_panel_shop_player_1;
  Ref<PanelBuyDialog> m_panel_buy_dialog;
  Ref<PanelShopWeaponsPlayer_1> m_panel_shop_weapons_player_1;
  Ref<PanelSelectWeapon> m_panel_select_weapons;
  Ref<PanelSelectPlayer_2> m_panel_select_player_2;
  Ref<PanelAddMoney> m_panel_add_money;
  Ref<Button> m_button_go_to_menu;
  Ref<Button> m_button_next;
  Ref<Button> m_button_add_money;
  Ref<Text> m_text_curr_money;
  std::string m_music;
  bool m_loading = false;
};

}  // namespace zr
