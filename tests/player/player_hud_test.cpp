/*
 * Covers three HUD widgets through what they draw and broadcast: a charge meter fed by damage, a
 * gauge that follows the player's energy, and a button that asks for the next weapon. Each is
 * assembled by hand on an inactive object and switched on last, so that its component wakes with
 * its children, images and fields in place. Input arrives as keys, bus messages, clicks or changed
 * stats, and the results are read from fill amounts, colours, sprites and the bus log.
 */
#include <gtest/gtest.h>

#include "../support/game_test_helpers.hpp"
#include "foundations/constants.hpp"
#include "foundations/game_events.hpp"
#include "foundations/weapon_item.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/sprite.hpp"
#include "platform/input/input_module.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "player/hud/button_weapons_change.hpp"
#include "player/hud/charge_bar_manager.hpp"
#include "player/hud/super_weapon_activate.hpp"
#include "player/player_stat.hpp"

namespace zr {
namespace {

TEST(SuperWeaponCharge, TheMeterNeededGrowsWithTheLevel) {
  struct Case {
    int level;
    float needed;
  };
  // The expected values rise by a fifth of the full amount for every two levels: level 5 gives 5 /
  // 2 + 1 = 3 fifths, 6000 of 10000. Level 10 would give six fifths and stays at the full 10000.
  for (const Case c : {Case{0, 2000}, Case{1, 2000}, Case{2, 4000}, Case{3, 4000}, Case{5, 6000}, Case{7, 8000},
                       Case{8, 10000}, Case{9, 10000}, Case{10, 10000}}) {
    EXPECT_EQ(SuperWeaponActivate::ChargeForLevel(c.level, 10000.0f), c.needed) << c.level;
  }
  // The steps scale with the second argument: level 9 needs five fifths, here all of 12500.
  EXPECT_EQ(SuperWeaponActivate::ChargeForLevel(9, 12500.0f), 12500.0f);
}

// The meter on a HUD panel in the scene "level_1": 2000 damage fill it.
class SuperWeaponMeter : public ::testing::Test {
 protected:
  void SetUp() override {
    // The builder adds nothing and returns true, so the level loads by name as an empty scene.
    engine.SetSceneBuilder([](const std::string&, Scene&) { return true; });
    ASSERT_TRUE(engine.LoadSceneNow("level_1"));
    Object* o = engine.CreateObject("SuperWeapon");
    o->SetActive(false);
    Object* button = engine.CreateObject("ButtonSuperWeaponActivate", o);
    button->AddComponent<Image>();
    button->AddComponent<Button>();
    red = engine.CreateObject("Red", o)->AddComponent<Image>();
    meter = o->AddComponent<SuperWeaponActivate>();
    o->SetActive(true);
    test::Step(engine);
  }
  // Press and release go in separate steps, so the key is up again before the next call and that
  // call is a new press, not a held key.
  void PressF() {
    engine.Module<InputModule>().QueueKey(Key::F, true);
    test::Step(engine);
    engine.Module<InputModule>().QueueKey(Key::F, false);
    test::Step(engine);
  }
  void Run(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame count: 9.8 s gives 490 frames of 0.02
    // s, even if the float product falls just below 490.
    for (int i = 0; i < static_cast<int>(seconds * 50.0f + 0.5f); ++i) engine.Tick(0.02);
  }

  // Declared before the log, so it is destroyed after it.
  Engine engine;
  test::BusLog bus;
  SuperWeaponActivate* meter = nullptr;
  // Its fill is the missing share of the charge, 1 - current / needed: 500 of 2000 leaves 0.75.
  Image* red = nullptr;
};

TEST_F(SuperWeaponMeter, StartsFullReleasesOnceThenLocksForTenSeconds) {
  EXPECT_EQ(meter->MaxDamage(), 2000.0f);
  EXPECT_EQ(meter->CurrDamage(), 2000.0f);
  EXPECT_FLOAT_EQ(red->FillAmount(), 0.0f);

  // Blocked by a scripted scene: nothing happens and the charge stays.
  Constants::IS_BLOCK_CONTROLL = true;
  PressF();
  EXPECT_EQ(bus.Count("SuperWeaponActivate"), 0);
  EXPECT_EQ(meter->CurrDamage(), 2000.0f);
  Constants::IS_BLOCK_CONTROLL = false;

  PressF();
  ASSERT_EQ(bus.Count("SuperWeaponActivate"), 1);
  EXPECT_EQ(bus.Args("SuperWeaponActivate")[0], nlohmann::json::array({0, 1}));
  EXPECT_EQ(meter->CurrDamage(), 0.0f);
  EXPECT_FLOAT_EQ(red->FillAmount(), 1.0f);
  PressF();
  EXPECT_EQ(bus.Count("SuperWeaponActivate"), 1);

  // Damage dealt during the lock is lost; after it, it counts again.
  Run(9.8f);
  // The two waits bracket the ten-second lock: 9.8 s ends inside it, and the 0.3 s below brings
  // the total to 10.1 s.
  Messenger::Broadcast(GameEvents::DMG, 500.0f);
  EXPECT_EQ(meter->CurrDamage(), 0.0f);
  Run(0.3f);
  Messenger::Broadcast(GameEvents::DMG, 500.0f);
  EXPECT_EQ(meter->CurrDamage(), 500.0f);
  EXPECT_FLOAT_EQ(red->FillAmount(), 0.75f);
  // 500 + 5000 would be 5500; the meter stops at the 2000 it needs.
  Messenger::Broadcast(GameEvents::DMG, 5000.0f);
  EXPECT_EQ(meter->CurrDamage(), 2000.0f);

  // An energy block fills the meter and lifts the lock at once.
  PressF();
  // The press just before emptied the full meter and locked it again, so both values checked below
  // come from this message.
  Messenger::Broadcast(GameEvents::SUPER_WEAPON_FULL);
  EXPECT_EQ(meter->CurrDamage(), 2000.0f);
  EXPECT_EQ(meter->Cooldown(), 0.0f);
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

TEST(EnergyGauge, FollowsTheEnergyAndFlashesRedFiveTimesWhenItRunsDry) {
  Engine engine;
  Object* body = engine.CreateObject("Body");
  // The gauge is never handed this block and has to find it by itself, so the body is made first.
  PlayerStat* stat = body->AddComponent<PlayerStat>();
  StatValue* energy = stat->GetStat(StatType::CHARGE);
  energy->SetBaseValue(100);
  energy->CurrValueToMax();
  Object* gauge = engine.CreateObject("EnergyBar");
  gauge->SetActive(false);
  Image* fill = engine.CreateObject("ChargeBar", gauge)->AddComponent<Image>();
  Image* plug = engine.CreateObject("ChargeForeground", gauge)->AddComponent<Image>();
  const Color rest{1.0f, 0.62f, 0.11f, 1.0f};
  plug->SetColor(rest);
  gauge->AddComponent<ChargeBarManager>();
  gauge->SetActive(true);
  test::Step(engine, 3);
  energy->SetCurrValue(40);
  test::Step(engine);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);

  energy->SetCurrValue(0);
  int flashes = 0;
  bool red = false;
  for (int i = 0; i < 60; ++i) {
    engine.Tick(0.01);
    const bool now_red = plug->GetColor() == Color{1, 0, 0, 1};
    // Counts the change from not red to red, so a flash that lasts several frames counts once.
    flashes += now_red && !red;
    red = now_red;
  }
  EXPECT_EQ(flashes, 5);
  // The resting colour is back, so all five flashes fit into the 60 frames of 0.01 s, 0.6 s in
  // total.
  EXPECT_EQ(plug->GetColor(), rest);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
}

TEST(WeaponSwitchButton, ShowsTheWeaponOrTheBareArmAndAsksForTheNext) {
  Engine engine;
  test::BusLog bus;
  Object* o = engine.CreateObject("ButtonWeaponsChange");
  o->SetActive(false);
  Image* icon = o->AddComponent<Image>();
  Button* button = o->AddComponent<Button>();
  auto* change = o->AddComponent<ButtonWeaponsChange>();
  // Stands for PLAYERTWO: the button follows that player's messages below and sends the same 1
  // when clicked.
  test::SetField(change, "m_type_player", 1);
  test::SetField(change, "m_sprite_arm", {{"sprite", "Sprites/HUD/BareArm"}});
  o->SetActive(true);
  WeaponItem* pistol = WeaponItem::LoadByName("Ps_7");
  ASSERT_NE(pistol, nullptr);
  Messenger::Broadcast(GameEvents::CURR_GUN_CHANGED, pistol, Constants::TypePlayer::PLAYERTWO);
  EXPECT_EQ(icon->GetSprite(), pistol->Icon());
  // Player one's change is not ours.
  Messenger::Broadcast(GameEvents::CURR_GUN_CHANGED, static_cast<WeaponItem*>(nullptr),
                       Constants::TypePlayer::PLAYERONE);
  EXPECT_EQ(icon->GetSprite(), pistol->Icon());
  Messenger::Broadcast(GameEvents::CURR_GUN_CHANGED, static_cast<WeaponItem*>(nullptr),
                       Constants::TypePlayer::PLAYERTWO);
  // Checked first because the comparison below would also hold if both the icon and the loaded
  // sprite were null.
  ASSERT_NE(icon->GetSprite(), nullptr);
  EXPECT_EQ(icon->GetSprite(), Resources::Load<Sprite>("Sprites/HUD/BareArm"));
  button->Click();
  EXPECT_EQ(bus.Args("NextWeapons"), std::vector<nlohmann::json>{nlohmann::json::array({1})});
}

}  // namespace
}  // namespace zr
