/*
 * Works through the loadout scene one button press at a time, choosing each from what is on
 * screen. Step first books any fall in money, then answers an open dialog, waits for sliding
 * panels, and lets ShopWeapons act or presses on to the next panel. A purchase spans several
 * calls, so m_buying, m_to_slot and m_slotting carry its progress between them. Once m_done is
 * set, the weapon shop is passed like the other panels.
 */
#include "autoplay/autoplay_loadout.hpp"

#include <vector>

#include "autoplay/autoplay_shopper.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/weapon_item.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "ui/menu/menu_slide_panel.hpp"
#include "ui/shop/panel_shop_weapons_player_1.hpp"
#include "ui/shop/shop_catalog.hpp"
#include "ui/shop/shop_wallet.hpp"

namespace zr {
namespace {

const std::string kCanvas = "SelectCharacter/Canvas/";
const std::string kWeapons = kCanvas + "PanelShopWeaponsPlayer_1/Panel/";
const std::string kBuy = kCanvas + "PanelBuyDialog/Panel/ButtonBuy";
const std::string kBuyBack = kCanvas + "PanelBuyDialog/Panel/ButtonBack";
const std::string kSlot1 = kCanvas + "PanelSelectWeapon/Panel/ButtonSlot_1";
const std::string kSlotBack = kCanvas + "PanelSelectWeapon/Panel/ButtonBack";
const std::string kNext = kCanvas + "ButtonNext";

AutoplayShopper::Weapon Offer(const WeaponItem& item) {
  return {item.Name(), item.Cost(), item.PriceLevel(), item.Level(), SavedGame::IsOwned(item)};
}

}  // namespace

// Clears one visit's progress but leaves m_spent and m_purchases, which add up over all visits.
void AutoplayLoadout::Reset() {
  m_clicker.Pause(AutoplayClicker::kInterval);
  m_last_money = -1;
  m_steps = 0;
  m_buying = false;
  m_to_slot.clear();
  m_slotting = false;
  m_done = false;
}

// With the counts cleared, the clicker's limit per button never applies here; m_steps bounds the
// shopping instead. Only a press that went through counts as a step.
bool AutoplayLoadout::Press(const std::string& path) {
  // Each press here is a step of its own: the same button may be needed many times.
  m_clicker.Forget();
  if (!m_clicker.Press(path)) return false;
  ++m_steps;
  return true;
}

void AutoplayLoadout::Step() {
  const int money = ShopWallet::Money();
  // The first call after Reset only sets the baseline, as m_last_money is -1. Later a fall from
  // 500 to 350 adds 150 to m_spent and counts one purchase.
  if (m_last_money >= 0 && money < m_last_money) {
    m_spent += m_last_money - money;
    ++m_purchases;
    Log::Info("autoplay: bought for " + std::to_string(m_last_money - money) + ", money left " + std::to_string(money));
  }
  m_last_money = money;
  if (!m_clicker.Ready()) return;
  if (m_steps >= kMaxSteps) m_done = true;

  // A dialog up: confirm what it was opened for, close it otherwise.
  if (AutoplayClicker::Pressable(kBuyBack)) {
    // A refused press does not start the pause, so the back button can still be pressed in the
    // same call.
    if (!(m_buying && Press(kBuy))) Press(kBuyBack);
    m_buying = false;
    return;
  }
  if (AutoplayClicker::Pressable(kSlotBack)) {
    if (!(m_slotting && Press(kSlot1))) Press(kSlotBack);
    m_slotting = false;
    m_to_slot.clear();
    return;
  }
  // A panel still sliding in or out takes no press yet.
  for (const char* panel : {"PanelShopPlayer_1", "PanelShopWeaponsPlayer_1", "PanelSelectPlayer_2"}) {
    const Object* o = Engine::Current().ActiveScene().Find(kCanvas + panel);
    const auto* slide = o ? o->GetComponent<MenuSlidePanel>() : nullptr;
    if (slide && slide->isMovePanel()) return;
  }
  if (AutoplayClicker::Shown(kWeapons) && !m_done) {
    ShopWeapons();
    return;
  }
  // The character shop, the second player's panel, or a finished weapon shop: on.
  // Nothing shown: the level is loading.
  if (AutoplayClicker::Shown(kCanvas + "PanelShopPlayer_1/Panel") || AutoplayClicker::Shown(kWeapons) ||
      AutoplayClicker::Shown(kCanvas + "PanelSelectPlayer_2/Panel")) {
    Press(kNext);
  }
}

void AutoplayLoadout::ShopWeapons() {
  const Object* o = Engine::Current().ActiveScene().Find(kCanvas + "PanelShopWeaponsPlayer_1");
  const auto* shop = o ? o->GetComponent<PanelShopWeaponsPlayer_1>() : nullptr;
  const WeaponItem* shown = shop ? shop->CurrentWeapon() : nullptr;
  if (!shown) {
    m_done = true;
    return;
  }
  if (!m_to_slot.empty()) {
    // The bought weapon must still be the one shown and really be owned; a purchase that fell
    // through ends here, and the next call chooses afresh.
    if (shown->Name() != m_to_slot || !SavedGame::IsOwned(*shown)) {
      m_to_slot.clear();
      return;
    }
    m_slotting = Press(kWeapons + "ButtonSelectWeapons");
    return;
  }
  std::vector<AutoplayShopper::Weapon> shelf;
  const WeaponItem* slot = shop->SlotWeapon(0);
  const AutoplayShopper::Weapon* hand = nullptr;
  for (const WeaponItem* item : ShopCatalog::Weapons(false)) shelf.push_back(Offer(*item));
  // hand points into shelf, so the search waits until the shelf is full: a later push_back could
  // move the elements. It stays null when the first slot is empty.
  for (const AutoplayShopper::Weapon& w : shelf) {
    if (slot && w.name == slot->Name()) hand = &w;
  }
  const AutoplayShopper::Choice choice = AutoplayShopper::Choose(ShopWallet::Money(), hand, shelf);
  switch (choice.action) {
    case AutoplayShopper::Action::Keep: m_done = true; return;
    case AutoplayShopper::Action::Upgrade:
      if (shown->Name() != choice.weapon) {
        Press(kWeapons + "SlotWeapons_1");
      } else if (!(m_buying = Press(kWeapons + "PanelLevelWeapons/ButtonAddLevelWeapons"))) {
        m_done = true;
      }
      return;
    case AutoplayShopper::Action::Buy:
      if (shown->Name() != choice.weapon) {
        // Moves on by one press per call, until the weapon shown is the chosen one or the step
        // limit ends the shopping.
        Press(kWeapons + "ButtonWeaponNext");
      } else if ((m_buying = Press(kWeapons + "ButtonBuyWeaponsGold"))) {
        m_to_slot = choice.weapon;
      } else {
        m_done = true;
      }
      return;
  }
}

}  // namespace zr
