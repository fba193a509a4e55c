/*
 * Spawns two player bodies in a test world, hands buff assets to their managers and steps
 * simulated time to see what each buff changes. Results are read from the bodies' stat values, the
 * global money factors, or logs of broadcast events. Buffs are shared objects: loading a name
 * again yields the same running instance, so its timer and slot number can be checked through a
 * fresh load. That sharing also means a buff still running at the end of a test has to be stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/game_events.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/messenger.hpp"
#include "platform/data/resources.hpp"
#include "player/buff.hpp"
#include "player/buff_effect.hpp"
#include "player/buff_manager.hpp"
#include "player/player_stat.hpp"
#include "player_test_support.hpp"
#include "shared/loot/manager_money.hpp"

namespace zr {
namespace {

using player_test::PlayerWorld;
using TypePlayer = Constants::TypePlayer;

Buff* LoadBuff(const std::string& name) { return Resources::Load<Buff>("Buffs/Test/" + name); }

class BuffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    one = world.Spawn("Body", {0, 0});
    two = world.Spawn("Body_2", {0, 5});
    world.Run(0.05);  // both stat blocks registered
  }
  // Buff assets live for the whole run: leave none running for the next test.
  void TearDown() override {
    // Covers each buff the tests start, including the Armor that the placed pickup gives. A test
    // that uses another asset must add its name here, or its timer and state carry over.
    for (const char* name : {"Speed", "Damage", "Armor", "Health", "Money5", "Money2"}) LoadBuff(name)->Stop();
  }
  // The component is dereferenced unchecked, so pass only a body that has a PlayerStat.
  StatValue* Stat(Object* body, StatType type) { return body->GetComponent<PlayerStat>()->GetStat(type); }
  BuffManager* Manager(Object* body) { return body->GetComponent<BuffManager>(); }

  PlayerWorld world;
  Object* one = nullptr;
  Object* two = nullptr;
};

// The base speed is 3500 and the buff doubles it, so a stacked second pickup would show as more
// than 7000. After 2 s only 1 s is left; the second pickup sets the timer back to the full 3 s
// rather than adding to it.
TEST_F(BuffTest, ASecondPickupRestartsTheTimerWithoutStacking) {
  Buff* speed = LoadBuff("Speed");
  Manager(one)->AddBuff(speed);
  EXPECT_FLOAT_EQ(Stat(one, StatType::SPEED)->Value(), 7000);
  world.Run(2.0);
  Manager(one)->AddBuff(speed);
  EXPECT_FLOAT_EQ(Stat(one, StatType::SPEED)->Value(), 7000);
  EXPECT_FLOAT_EQ(speed->CurrTime(), 3.0f);
  EXPECT_EQ(Manager(one)->Buffs().size(), 1u);
  world.Run(2.5);  // 4.5 s after the first pickup, 2.5 after the second: still running
  EXPECT_FLOAT_EQ(Stat(one, StatType::SPEED)->Value(), 7000);
  world.Run(0.6);
  EXPECT_FLOAT_EQ(Stat(one, StatType::SPEED)->Value(), 3500);
  // The stat is back already; the extra step gives the manager time to drop the finished buff from
  // its list.
  world.Run(0.05);
  EXPECT_TRUE(Manager(one)->Buffs().empty());
}

// Both managers hold the same Buff object. If each of them advanced its timer, 2.5 s of play would
// use up 5 s and end the 3 s buff early; counted once, 0.5 s remains.
TEST_F(BuffTest, ABuffBothPlayersHoldCountsDownOnceAFrame) {
  Constants::IS_TWO_PLAYER = true;
  Buff* speed = LoadBuff("Speed");  // 3 s
  Manager(one)->AddBuff(speed);
  Manager(two)->AddBuff(speed);
  world.Run(2.5);
  EXPECT_NEAR(speed->CurrTime(), 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(Stat(one, StatType::SPEED)->Value(), 7000);
  EXPECT_FLOAT_EQ(Stat(two, StatType::SPEED)->Value(), 7000);
  world.Run(0.6);
  EXPECT_TRUE(speed->IsCompleted());
  EXPECT_FLOAT_EQ(Stat(one, StatType::SPEED)->Value(), 3500);
  EXPECT_FLOAT_EQ(Stat(two, StatType::SPEED)->Value(), 3500);
}

TEST_F(BuffTest, ModifiersReachTheWholeTeamOnlyInTwoPlayerGames) {
  Buff* damage = LoadBuff("Damage");
  Manager(two)->AddBuff(damage);  // one-player rules: only player one's stats change
  EXPECT_FLOAT_EQ(Stat(one, StatType::DAMAGE)->Value(), 20);
  EXPECT_FLOAT_EQ(Stat(two, StatType::DAMAGE)->Value(), 10);
  damage->Stop();

  Constants::IS_TWO_PLAYER = true;
  Manager(two)->AddBuff(LoadBuff("Armor"));
  EXPECT_FLOAT_EQ(Stat(one, StatType::ARMOR)->Value(), 10);
  EXPECT_FLOAT_EQ(Stat(two, StatType::ARMOR)->Value(), 10);
  world.Run(5.1);
  EXPECT_FLOAT_EQ(Stat(one, StatType::ARMOR)->Value(), 0);
  EXPECT_FLOAT_EQ(Stat(two, StatType::ARMOR)->Value(), 0);
}

TEST_F(BuffTest, ANewBuffTakesTheLowestFreeSlot) {
  BuffManager* manager = Manager(one);
  player_test::EventLog<Buff*> announced(GameEvents::ADD_BUFF);
  manager->AddBuff(LoadBuff("Speed"));
  manager->AddBuff(LoadBuff("Armor"));
  manager->AddBuff(LoadBuff("Damage"));
  // Slots count from 0, so the third buff gets 2.
  EXPECT_EQ(LoadBuff("Damage")->Number(), 2);
  LoadBuff("Armor")->Stop();
  world.Run(0.05);  // dropped: the list holds 0 and 2
  manager->AddBuff(LoadBuff("Health"));
  EXPECT_EQ(LoadBuff("Health")->Number(), 1);
  // The list now reads 0, 2, 1: the next free slot is 3, not 1 a second time.
  manager->AddBuff(LoadBuff("Money2"));
  EXPECT_EQ(LoadBuff("Money2")->Number(), 3);
  manager->AddBuff(LoadBuff("Speed"));  // a restart is not announced again
  // Speed, Armor, Damage, Health and Money2 make five; the sixth call found Speed still running.
  EXPECT_EQ(announced.calls.size(), 5u);
}

TEST_F(BuffTest, HealthComesOnTheFirstFrameAndThenEverySecond) {
  StatValue* health = Stat(one, StatType::HEALTH);
  // Starting from 50, three ticks of 5 end at 65.
  health->SetCurrValue(50);
  player_test::EventLog<Vector3, std::string> green(GameEvents::TX_G);
  Manager(one)->AddBuff(LoadBuff("Health"));
  world.Run(1.0 / 60.0);
  EXPECT_FLOAT_EQ(health->CurrValue(), 55);
  world.Run(3.5);
  // Ticks at 0, 1 and 2 s; at 3 s the buff is over.
  EXPECT_FLOAT_EQ(health->CurrValue(), 65);
  ASSERT_EQ(green.calls.size(), 3u);
  for (const auto& call : green.calls) EXPECT_EQ(std::get<1>(call), "5");
}

// The five-times factor is already 5 before its buff starts, so the check during the buff shows no
// raise; only the later drop to 1 shows that the buff acted.
TEST_F(BuffTest, MoneyBuffsRaiseTheirFactorAndSetItBackToOne) {
  ManagerMoney::MONEY_5X = 5;  // as a level's money counter sets it
  Manager(one)->AddBuff(LoadBuff("Money2"));
  Manager(one)->AddBuff(LoadBuff("Money5"));
  EXPECT_EQ(ManagerMoney::MONEY_2X, 2);
  EXPECT_EQ(ManagerMoney::MONEY_5X, 5);
  world.Run(2.1);
  EXPECT_EQ(ManagerMoney::MONEY_2X, 1);
  EXPECT_EQ(ManagerMoney::MONEY_5X, 1);  // the five-times buff only ever lowers income
}

// The revival names player two, yet player one's manager clears its Speed buff as well. No frame
// runs after the broadcast, so the buff and its modifier must be gone by the time the call
// returns.
TEST_F(BuffTest, AnyRevivalEndsTheBuffsClearedOnDeathOnBothManagers) {
  Constants::IS_TWO_PLAYER = true;
  Manager(one)->AddBuff(LoadBuff("Speed"));  // cleared on death
  Manager(two)->AddBuff(LoadBuff("Armor"));  // kept
  Messenger::Broadcast(GameEvents::RESTART_LIFE, TypePlayer::PLAYERTWO);
  EXPECT_TRUE(Manager(one)->Buffs().empty());
  EXPECT_FLOAT_EQ(Stat(one, StatType::SPEED)->Value(), 3500);
  EXPECT_FLOAT_EQ(Stat(two, StatType::SPEED)->Value(), 3500);
  EXPECT_EQ(Manager(two)->Buffs().size(), 1u);
}

TEST_F(BuffTest, ADeadPlayerTakesNoBuff) {
  world.Run(0.6);
  DamageBox kill;
  kill.SetDamage(1000);
  one->GetComponent<TakeDamage>()->Damage(kill);
  // No frame runs between the killing hit and this call, so the refusal has to follow from the
  // damage call itself.
  Manager(one)->AddBuff(LoadBuff("Armor"));
  EXPECT_TRUE(Manager(one)->Buffs().empty());
  EXPECT_FLOAT_EQ(Stat(one, StatType::ARMOR)->Value(), 0);
}

TEST_F(BuffTest, APickupGoesToThePlayerWhoTouchesIt) {
  // A Ref is held because it tests false once the object is destroyed, where a plain pointer would
  // dangle.
  const Ref<Object> pickup(world.Spawn("Pickup", {0, 0.5}));
  world.Run(0.1);
  EXPECT_EQ(Manager(one)->Buffs(), std::vector<Buff*>{LoadBuff("Armor")});
  EXPECT_FALSE(pickup);  // a placed pickup is destroyed once taken
}

TEST_F(BuffTest, APlayerWithoutABuffManagerUsesThePickupUpForNothing) {
  Object* pickup = world.Spawn("Pickup", {10, 0});
  world.Spawn("Stranger", {10, 0.2});
  world.Run(0.1);
  EXPECT_TRUE(pickup->GetComponent<BuffEffect>()->IsUsed());
  EXPECT_FALSE(pickup->IsDestroyed());
  // Even the real player gets nothing from it now, until it is enabled again.
  one->GetTransform().SetPosition({10, -0.3, 0});
  world.Run(0.1);
  EXPECT_TRUE(Manager(one)->Buffs().empty());
}

TEST_F(BuffTest, TheManagerIntroducesItselfASecondAfterItStarts) {
  player_test::EventLog<BuffManager*> seen(GameEvents::BUFF_MANAGER);
  Object* late = world.Spawn("Body", {-10, 0});
  // The two bodies from the set-up also announce their managers at about the same time, so only an
  // event carrying the late body's manager counts. The checks at 0.9 s and 1.1 s bracket the
  // one-second delay.
  auto introduced = [&] {
    for (const auto& call : seen.calls) {
      if (std::get<0>(call) == Manager(late)) return true;
    }
    return false;
  };
  world.Run(0.9);
  EXPECT_FALSE(introduced());
  world.Run(0.2);
  EXPECT_TRUE(introduced());
}

}  // namespace
}  // namespace zr
