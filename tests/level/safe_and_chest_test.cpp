/*
 * Checks the money safe, the weapon chest and the chest's hint and marker without loading a level.
 * Each test builds its objects in a bare engine, calls the trigger methods directly with the
 * player's collider and presses the virtual Activate button. Results are read from the broadcasts
 * that the bus log records, from the components and from the saved state. The saved state and the
 * money factor are shared beyond one object, so tests set the values they depend on first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/game_test_helpers.hpp"
#include "foundations/game_events.hpp"
#include "foundations/weapon_item.hpp"
#include "level/check_take_weapons.hpp"
#include "level/chests_monolog_weapon_is_hide.hpp"
#include "level/chests_weapon.hpp"
#include "level/safe_with_money.hpp"
#include "platform/core/random.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/circle_collider2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/image.hpp"
#include "shared/loot/manager_money.hpp"

namespace zr {
namespace {

using test::BusLog;
using test::SetField;

class ContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(11);
    Object* p = engine.CreateObject("Player");
    p->SetTag("Player");
    player = p->AddComponent<CircleCollider2D>();
  }
  // Builds a component on an object that stays inactive until author has set its fields, so that
  // activation already finds the authored values.
  template <class T>
  T* Make(const char* name, const std::function<void(T*)>& author = {}) {
    Object* o = engine.CreateObject(name);
    o->SetActive(false);
    o->AddComponent<SpriteRenderer>();
    T* c = o->AddComponent<T>();
    if (author) author(c);
    o->SetActive(true);
    return c;
  }
  // Press and release both come before the steps, so the button is already up when the engine next
  // runs. The press must still count as one.
  void PressActivate() {
    Input::PressVirtualButton("Activate");
    Input::ReleaseVirtualButton("Activate");
    test::Step(engine, 2);
  }

  Engine engine;
  BusLog bus;
  CircleCollider2D* player = nullptr;
};

TEST_F(ContainerTest, SafeAmountIsRandomisedAroundItsBaseAndNeverNegative) {
  // The starting values lie outside the expected range on both sides, so the first safe replaces
  // both of them.
  int lowest = 1 << 30, highest = -1, doubles = 0;
  const int safes = 2000;
  for (int i = 0; i < safes; ++i) {
    auto* safe = Make<SafeWithMoney>("Safe");
    lowest = std::min(lowest, safe->MoneyAmount());
    highest = std::max(highest, safe->MoneyAmount());
    doubles += safe->IsX2();
    // With the double flag and the level factor 5 the dialog offers 8000 to 11 990.
    ManagerMoney::MONEY_5X = 5;
    // A doubled safe of 800 offers 800 * 10 = 8000, while a plain one offers 800 * 5 = 4000.
    const int offered = safe->OfferedAmount();
    EXPECT_EQ(offered, safe->MoneyAmount() * (safe->IsX2() ? 10 : 5));
    // The factor is static and would otherwise carry over to the next safe and to later tests.
    ManagerMoney::MONEY_5X = 1;
    engine.Destroy(safe->GetObject());
  }
  // Both ends must really be drawn. If the 400 whole amounts from 800 to 1199 are equally likely,
  // 2000 draws hit each about five times, and the fixed seed keeps the outcome repeatable.
  EXPECT_EQ(lowest, 800);
  EXPECT_EQ(highest, 1199);
  // One safe in ten is expected to be doubled: 200 of 2000, with 140 to 260 accepted.
  EXPECT_NEAR(doubles, safes / 10, 60);

  // With a base of 50, a spread as wide as the one above would reach below zero if nothing held
  // the amount at zero.
  for (int i = 0; i < 200; ++i) {
    auto* small = Make<SafeWithMoney>("SmallSafe", [](SafeWithMoney* s) { SetField(s, "m_money", 50); });
    ASSERT_GE(small->MoneyAmount(), 0);
  }
}

TEST_F(ContainerTest, SafePaysOnceAndTheCreditEqualsTheOffer) {
  // Starting from zero lets the balance be compared with the offer directly further down.
  SavedState::SetInt("MONEY", 0);
  Object* ui = engine.CreateObject("LevelUI");
  ui->AddComponent<ManagerMoney>();
  test::Step(engine);  // the level factor 5
  auto* safe = Make<SafeWithMoney>("Safe");
  // The listener stands in for the dialog and keeps the callback, so the test decides when and how
  // often it is answered.
  GameEvents::Callback pay_out;
  int offered = -1;
  Messenger::AddListener(GameEvents::PANEL_SAFE_MONEY.name, this,
                         std::function<void(int, GameEvents::Callback)>([&](int amount, GameEvents::Callback cb) {
                           offered = amount;
                           pay_out = std::move(cb);
                         }));

  PressActivate();  // nobody at the safe
  EXPECT_EQ(offered, -1);
  safe->OnTriggerEnter(*player);
  EXPECT_EQ(bus.Count("PlEntry"), 1);
  PressActivate();
  // Calling an empty callback would throw, so the test stops here if none arrived.
  ASSERT_TRUE(pay_out);
  EXPECT_EQ(offered, safe->OfferedAmount());
  EXPECT_EQ(bus.Count("PlExit"), 1);

  pay_out();
  pay_out();  // the dialog answering twice pays once
  EXPECT_TRUE(safe->IsTake());
  EXPECT_EQ(bus.Count("CHMONEY"), 1);
  EXPECT_EQ(ManagerMoney::GetManagerMoney()->Money(), offered);
  ASSERT_EQ(bus.Count("TxGL"), 1);
  EXPECT_EQ(bus.Args("TxGL")[0][1], std::to_string(offered));

  // An emptied safe ignores the player.
  offered = -1;
  // The player has not left the trigger yet, so this press covers a player still standing at the
  // emptied safe.
  PressActivate();
  safe->OnTriggerExit(*player);
  safe->OnTriggerEnter(*player);
  PressActivate();
  EXPECT_EQ(offered, -1);
  EXPECT_EQ(bus.Count("PlEntry"), 1);
  // The listener captures local variables by reference and must be gone before they are.
  Messenger::RemoveListener(GameEvents::PANEL_SAFE_MONEY.name, this);
}

TEST_F(ContainerTest, ChestUnlocksItsWeaponForGoodAndItsHintAndMarkerFollow) {
  WeaponItem* weapon = WeaponItem::LoadByName("RIKO5");
  ASSERT_NE(weapon, nullptr);
  // A stored 1 means the weapon is still locked; opening the chest writes 0.
  SavedState::SetInt("RIKO5hide", 1);
  // Generic, because the chest, the hint and the marker all take the same weapon field.
  auto author = [&](auto* c) { SetField(c, "m_weapon_item", {{"asset", "Items/Weapons/RIKO5"}}); };
  auto* chest = Make<ChestsWeapon>("Chest", author);
  EXPECT_FALSE(chest->IsTake());
  auto* hint = Make<ChestsMonologWeaponIsHide>("Hint", author);
  EXPECT_TRUE(hint->GetObject()->ActiveSelf());

  chest->OnTriggerEnter(*player);
  EXPECT_EQ(bus.Count("PlEntry"), 1);
  PressActivate();
  EXPECT_TRUE(chest->IsTake());
  // The default of 1 makes a missing key fail as well, so the chest must really have stored the 0.
  EXPECT_EQ(SavedState::GetInt("RIKO5hide", 1), 0);
  ASSERT_EQ(bus.Count("PanelWeaponTakeOk"), 1);
  PressActivate();  // an opened chest gives nothing twice
  EXPECT_EQ(bus.Count("PanelWeaponTakeOk"), 1);

  // The next visit of the level: open from the start, hint gone, marker green.
  auto* later = Make<ChestsWeapon>("ChestLater", author);
  EXPECT_TRUE(later->IsTake());
  later->OnTriggerEnter(*player);
  EXPECT_EQ(bus.Count("PlEntry"), 1);
  auto* later_hint = Make<ChestsMonologWeaponIsHide>("HintLater", author);
  EXPECT_FALSE(later_hint->GetObject()->ActiveSelf());

  Object* marker = engine.CreateObject("Marker");
  marker->SetActive(false);
  auto* image = marker->AddComponent<Image>();
  auto* check = marker->AddComponent<CheckTakeWeapons>();
  author(check);
  SetField(check, "m_green", "#00ff00");
  SetField(check, "m_red", "#ff0000");
  marker->SetActive(true);
  test::Step(engine);
  EXPECT_EQ(image->GetColor(), (Color{0, 1, 0, 1}));
  // Locks the weapon again, so the unlock does not stay in the saved state.
  SavedState::SetInt("RIKO5hide", 1);
}

TEST_F(ContainerTest, ChestWithoutAWeaponStandsOpenAndNeverReacts) {
  auto* chest = Make<ChestsWeapon>("EmptyChest");
  EXPECT_TRUE(chest->IsTake());
  chest->OnTriggerEnter(*player);
  PressActivate();
  EXPECT_EQ(bus.Count("PlEntry"), 0);
  EXPECT_EQ(bus.Count("PanelWeaponTakeOk"), 0);
  auto* hint = Make<ChestsMonologWeaponIsHide>("OrphanHint");
  EXPECT_FALSE(hint->GetObject()->ActiveSelf());
}

}  // namespace
}  // namespace zr
