/*
 * Runs the loadout scene as a chain of panels, where whichever panel reports itself active decides
 * what the next and back buttons do. OnCreate finds the panels, buttons and text by their place
 * under the scene root. OnStart then ties the panels' events to the shared buy dialog, the slot
 * dialog and the money text, so it relies on the references being filled first. Both ways out of
 * the scene end in LoadLevel, which fades out and requests the new scene from the fade's callback.
 */
#include "ui/shop/select_character.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/constants.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "services/ads_manager.hpp"
#include "shared/progress/next_load_scene.hpp"
#include "ui/menu/scene_part.hpp"
#include "ui/panels/fade_image.hpp"
#include "ui/panels/scene_fade.hpp"
#include "ui/shop/panel_add_money.hpp"
#include "ui/shop/panel_buy_dialog.hpp"
#include "ui/shop/panel_select_player_2.hpp"
#include "ui/shop/panel_select_weapon.hpp"
#include "ui/shop/panel_shop_player_1.hpp"
#include "ui/shop/panel_shop_weapons_player_1.hpp"
#include "ui/shop/shop_wallet.hpp"

namespace zr {

ZR_REGISTER_CLASS(SelectCharacter);

// The music name is the one member described as data; the references are looked up in OnCreate and
// m_loading is run-time state.
void SelectCharacter::Describe(Fields<SelectCharacter>& f) { f("m_music", &SelectCharacter::m_music); }

void SelectCharacter::OnCreate() {
  Object& root = *GetObject();
  m_fade_image.Reset(ScenePart<FadeImage>(root, "Canvas/Fade", "SelectCharacter"));
  m_panel_shop_player_1.Reset(ScenePart<PanelShopPlayer_1>(root, "Canvas/PanelShopPlayer_1", "SelectCharacter"));
  m_panel_buy_dialog.Reset(ScenePart<PanelBuyDialog>(root, "Canvas/PanelBuyDialog", "SelectCharacter"));
  m_panel_shop_weapons_player_1.Reset(
      ScenePart<PanelShopWeaponsPlayer_1>(root, "Canvas/PanelShopWeaponsPlayer_1", "SelectCharacter"));
  m_panel_select_weapons.Reset(ScenePart<PanelSelectWeapon>(root, "Canvas/PanelSelectWeapon", "SelectCharacter"));
  m_panel_select_player_2.Reset(ScenePart<PanelSelectPlayer_2>(root, "Canvas/PanelSelectPlayer_2", "SelectCharacter"));
  // This panel is found by its component among the direct children of the canvas, so its object
  // may have any name but must not be nested deeper. If several children carry the component, the
  // last one is kept.
  if (Object* canvas = root.Find("Canvas")) {
    for (Object* child : canvas->Children()) {
      if (PanelAddMoney* panel = child->GetComponent<PanelAddMoney>()) m_panel_add_money.Reset(panel);
    }
  }
  m_button_go_to_menu.Reset(ScenePart<Button>(root, "Canvas/ButtonToMenu", "SelectCharacter"));
  m_button_next.Reset(ScenePart<Button>(root, "Canvas/ButtonNext", "SelectCharacter"));
  m_button_add_money.Reset(ScenePart<Button>(root, "Canvas/PanelMoney/ButtonAddMoney", "SelectCharacter"));
  m_text_curr_money.Reset(ScenePart<Text>(root, "Canvas/PanelMoney/TextCurrMoney", "SelectCharacter"));
  // The panel is tested at the click rather than here, so without one the button simply does
  // nothing.
  if (m_button_add_money)
    m_button_add_money->OnClick().Add(this, [this] {
      if (m_panel_add_money) m_panel_add_money->ShowPanel(nullptr);
    });
}

void SelectCharacter::OnStart() {
  // Videos start loading while the player shops (made here: a singleton made while the
  // scene is still being built could not start its routines).
  ADS_manager::Instance();
  SceneFade::In(m_fade_image.Get());
  // Both handlers hold their own copy of the dialog reference and test it on each call. When the
  // dialog is gone the request is dropped and its callback does not run, so no purchase or slot
  // choice is carried out.
  auto show_buy = [dialog = m_panel_buy_dialog](int price, int money, std::function<void()> callback) {
    if (dialog) dialog->ShowPanel(price, money, std::move(callback));
  };
  auto show_slots = [dialog = m_panel_select_weapons](Sprite* s1, Sprite* s2, Sprite* s3,
                                                      std::function<void(int)> callback) {
    if (dialog) dialog->ShowPanel(s1, s2, s3, std::move(callback));
  };
  if (PanelShopPlayer_1* p = m_panel_shop_player_1.Get()) {
    p->OnBuyPanel.Add(this, show_buy);
    p->OnUpdateMoney.Add(this, &SelectCharacter::UpdateTextMoney);
  }
  if (PanelShopWeaponsPlayer_1* p = m_panel_shop_weapons_player_1.Get()) {
    p->OnBuyPanel.Add(this, show_buy);
    p->OnUpdateMoney.Add(this, &SelectCharacter::UpdateTextMoney);
    p->OnSelectWeapon.Add(this, show_slots);
  }
  if (PanelSelectPlayer_2* p = m_panel_select_player_2.Get()) {
    p->OnUpdateMoney.Add(this, &SelectCharacter::UpdateTextMoney);
    p->OnSelectWeapon.Add(this, show_slots);
  }
  if (PanelAddMoney* p = m_panel_add_money.Get()) p->OnMoneyUpdate.Add(this, &SelectCharacter::UpdateTextMoney);
  // Opened only after the subscriptions above, so an event raised while the panel opens already
  // has its listener.
  if (m_panel_shop_player_1) m_panel_shop_player_1->ShowPanel(nullptr);
  if (m_button_next) {
    m_button_next->OnClick().Add(this, &SelectCharacter::Next);
    m_button_next->SetFocusPrimary(true);
  }
  if (m_button_go_to_menu) {
    m_button_go_to_menu->OnClick().Add(this, &SelectCharacter::ToMenu);
    m_button_go_to_menu->SetFocusBack(true);
  }
  // The handlers write the balance only when an event arrives, so the opening amount has to be
  // written here.
  UpdateTextMoney();
}

// Reads the wallet afresh instead of taking an amount from the event, which lets the events of all
// the panels share this one handler.
void SelectCharacter::UpdateTextMoney() {
  if (m_text_curr_money) m_text_curr_money->SetText(std::to_string(ShopWallet::Money()));
}

// One press makes at most one step, because the branches exclude each other and a panel shown by
// one of them is not looked at again in the same press. With one player, two presses lead from the
// character shop to the level; with two players, the second player's panel makes it three.
void SelectCharacter::Next() {
  const bool two = Constants::IS_TWO_PLAYER;
  NextLoadScene* next = NextLoadScene::Get();
  // Without a NextLoadScene the first level is used, so the last step still has a scene to open.
  const std::string level = next ? next->NextScene() : NextLoadScene::kFirstLevel;
  if (m_panel_shop_player_1 && m_panel_shop_player_1->isActivePanel()) {
    m_panel_shop_player_1->HidePanel(nullptr);
    if (m_panel_shop_weapons_player_1) m_panel_shop_weapons_player_1->ShowPanel(nullptr);
  } else if (m_panel_shop_weapons_player_1 && m_panel_shop_weapons_player_1->isActivePanel()) {
    m_panel_shop_weapons_player_1->HidePanel(nullptr);
    // A two-player game whose second panel is missing goes straight to the level instead of
    // stopping on a hidden shop.
    if (two && m_panel_select_player_2) {
      m_panel_select_player_2->ShowPanel(nullptr);
    } else {
      LoadLevel(level);
    }
  } else if (two && m_panel_select_player_2 && m_panel_select_player_2->isActivePanel()) {
    m_panel_select_player_2->HidePanel(nullptr);
    LoadLevel(level);
  }
  // Runs after whichever branch was taken, and also when none was. An empty name leaves the
  // current music alone.
  if (!m_music.empty()) {
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlayMusic(m_music, true);
  }
}

// Walks the chain of Next backwards, testing the last panel first. The final branch takes the
// character shop and also the case where no panel is active, so the button still leads out of the
// scene.
void SelectCharacter::ToMenu() {
  if (Constants::IS_TWO_PLAYER && m_panel_select_player_2 && m_panel_select_player_2->isActivePanel()) {
    m_panel_select_player_2->HidePanel(nullptr);
    if (m_panel_shop_weapons_player_1) m_panel_shop_weapons_player_1->ShowPanel(nullptr);
  } else if (m_panel_shop_weapons_player_1 && m_panel_shop_weapons_player_1->isActivePanel()) {
    m_panel_shop_weapons_player_1->HidePanel(nullptr);
    if (m_panel_shop_player_1) m_panel_shop_player_1->ShowPanel(nullptr);
  } else {
    LoadLevel("menu");
  }
}

void SelectCharacter::LoadLevel(const std::string& level) {
  // The first request wins: the flag is not cleared in this class, so pressing the menu button
  // while the fade to a level is running changes nothing.
  if (m_loading) return;
  m_loading = true;
  // The name is captured by value because the callback may run after the caller's string is gone;
  // ToMenu, for one, passes a temporary.
  auto go = [level] {
    // Stored before the load is requested, so NextLoadScene already holds the new name when the
    // request is made.
    if (NextLoadScene* next = NextLoadScene::Get()) next->SetNextScene(level);
    Engine::Current().RequestSceneLoad(level);
  };
  SceneFade::Out(m_fade_image.Get(), go);
}

}  // namespace zr
