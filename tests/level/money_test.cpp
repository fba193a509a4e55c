/*
 * Follows money from a death to the saved total: throwers spawn pooled coins, a coin flies to the
 * player who touches it, and the counter credits its worth times the multipliers. The tests drive
 * the components directly on a small engine, stepping it where time has to pass, while the bus log
 * records what was broadcast. Pooled coins are told apart by the template they were spawned from,
 * and they are returned between throws so that each throw is counted alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../support/game_test_helpers.hpp"
#include "foundations/game_events.hpp"
#include "level/money_bonus.hpp"
#include "platform/core/random.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/nav/navigation.hpp"
#include "platform/physics/circle_collider2d.hpp"
#include "platform/ui/text.hpp"
#include "shared/loot/bonus_throw.hpp"
#include "shared/loot/manager_money.hpp"
#include "shared/loot/money_throw.hpp"
#include "shared/loot/preload_money.hpp"

namespace zr {
namespace {

using test::BusLog;
using test::SetField;
using NameMoney = PreloadMoney::NameMoney;

class MoneyTest : public ::testing::Test {
 protected:
  // A fixed seed makes the random throws repeat, so the count ranges below do not vary from run to
  // run.
  void SetUp() override { Random::Seed(5); }

  // The UI object stays inactive until its text child and the counter are in place, so the counter
  // first becomes active with the hierarchy complete.
  ManagerMoney* MakeCounter() {
    Object* ui = engine.CreateObject("LevelUI");
    ui->SetActive(false);
    Object* panel = engine.CreateObject("Panel", ui);
    engine.CreateObject("TextMoney", panel)->AddComponent<Text>();
    auto* counter = ui->AddComponent<ManagerMoney>();
    ui->SetActive(true);
    return counter;
  }
  Text* CounterText(ManagerMoney* counter) {
    return counter->GetObject()->Find("Panel/TextMoney")->GetComponent<Text>();
  }

  // Coins of each kind lying in the level now.
  std::map<NameMoney, int> CoinsOnTheFloor() {
    // A kind with no coins gets no entry, so comparing the whole map with {BRONZE: 1} also rules
    // out the seven other kinds.
    std::map<NameMoney, int> out;
    for (int k = 1; k <= 8; ++k) {
      const auto kind = static_cast<NameMoney>(k);
      const Object* tmpl = PreloadMoney::Instance()->GetPrefabMoney(kind);
      engine.ForEachActiveObject([&](Object& o) {
        if (tmpl && o.PoolTemplate() == tmpl) ++out[kind];
      });
    }
    return out;
  }
  void ReturnAllCoins() {
    // Coins are collected first and despawned afterwards, because despawning changes the set of
    // active objects being walked.
    std::vector<Object*> coins;
    engine.ForEachActiveObject([&](Object& o) {
      if (o.GetComponent<MoneyBonus>() && o.PoolTemplate()) coins.push_back(&o);
    });
    for (Object* c : coins) SimplePool::Despawn(c);
  }

  // Declared before the bus log, so the engine is built first and destroyed last.
  Engine engine;
  BusLog bus;
};

TEST_F(MoneyTest, CounterStartsFromTheSavedTotalAndCreditsTimesBothMultipliers) {
  // Must be written before the counter is made, since the counter shows this total as soon as it
  // is active.
  SavedState::SetInt("MONEY", 500);
  ManagerMoney* counter = MakeCounter();
  EXPECT_EQ(ManagerMoney::GetManagerMoney(), counter);
  EXPECT_EQ(CounterText(counter)->GetText(), "500");
  test::Step(engine);
  EXPECT_EQ(ManagerMoney::MONEY_5X, 5);  // every level pays five times

  std::vector<int> announced;
  // The listener captures a local vector by reference, so it has to be removed by its owner before
  // the test returns.
  ManagerMoney::OnMoneyChanged->Add(this, std::function<void(int)>([&](int total) { announced.push_back(total); }));
  struct Case {
    int doubling, amount, total;
  };
  // The totals carry over from row to row, starting at 500: 500 + 1 x 1 x 5 = 505, then 505 + 1 x
  // 2 x 5 = 515, then 515 + 200 x 5 = 1515. The large debit stops at 0, so the last row gives 0 +
  // 10 x 2 x 5 = 100.
  const Case cases[] = {
      {1, 1, 505},      // a bronze coin in a level
      {2, 1, 515},      // with the doubling buff: 1 x 2 x 5
      {1, 200, 1515},   // a diamond
      {1, -100000, 0},  // never below nothing
      {2, 10, 100},
  };
  for (const Case& c : cases) {
    ManagerMoney::MONEY_2X = c.doubling;
    Messenger::Broadcast(GameEvents::CHMONEY, c.amount);
    EXPECT_EQ(counter->Money(), c.total) << c.amount;
    EXPECT_EQ(CounterText(counter)->GetText(), std::to_string(c.total));
  }
  // Listeners receive the new total rather than the amount, once for each credit and also for the
  // debit that was cut off at 0.
  EXPECT_EQ(announced, (std::vector<int>{505, 515, 1515, 0, 100}));
  ManagerMoney::OnMoneyChanged->RemoveOwner(this);

  // Leaving the level writes the total back.
  engine.Destroy(counter->GetObject());
  // The step lets the destruction run its course before the saved total and the cleared instance
  // are checked.
  test::Step(engine);
  EXPECT_EQ(SavedState::GetInt("MONEY"), 100);
  EXPECT_EQ(ManagerMoney::GetManagerMoney(), nullptr);
}

TEST_F(MoneyTest, CoinTemplatesAreLoadedOnceAndKeptWarm) {
  PreloadMoney* preload = PreloadMoney::Instance();
  // Keys start at 1 and this array at 0, hence worth[k - 1] below.
  const int worth[] = {1, 2, 5, 10, 25, 50, 100, 200};  // BRONZE .. ALMAZY_3 by key
  for (int k = 1; k <= 8; ++k) {
    const Object* tmpl = preload->GetPrefabMoney(static_cast<NameMoney>(k));
    ASSERT_NE(tmpl, nullptr) << PreloadMoney::TemplatePath(static_cast<NameMoney>(k));
    // Compares pointers: both routes must give the very same template, because the pool and the
    // coin counts identify a kind by its address.
    EXPECT_EQ(tmpl, Resources::LoadTemplate(PreloadMoney::TemplatePath(static_cast<NameMoney>(k))));
    EXPECT_EQ(SimplePool::Available(tmpl), PreloadMoney::kPreloadPerKind);
    EXPECT_EQ(tmpl->GetComponent<MoneyBonus>()->Money(), worth[k - 1]);
  }
  EXPECT_EQ(PreloadMoney::Instance(), preload);
}

TEST_F(MoneyTest, EveryDeathDropsAtLeastOneBronzeAndNoMoreThanTheMaxima) {
  Object* enemy = engine.CreateObject("Zombie");
  enemy->SetActive(false);
  auto* thrower = enemy->AddComponent<MoneyThrow>();
  // Both maxima are set while the enemy is inactive, so the thrower first becomes active with them
  // at 0.
  for (const char* field : {"m_max_bronze", "m_max_silver"}) SetField(thrower, field, 0);
  enemy->GetTransform().SetPosition({10, 20, 3});
  enemy->SetActive(true);

  // All maxima 0: exactly one bronze coin.
  for (int i = 0; i < 20; ++i) {
    thrower->TrowMoney();
    EXPECT_EQ(CoinsOnTheFloor(), (std::map<NameMoney, int>{{NameMoney::BRONZE, 1}}));
    ReturnAllCoins();
  }

  // The defaults: 1-5 bronze and 0-2 silver, scattered within the radius at the same depth.
  SetField(thrower, "m_max_bronze", 5);
  SetField(thrower, "m_max_silver", 2);
  // Maps from the number of coins in one throw to how many throws gave that number.
  std::map<int, int> bronze_counts, silver_counts;
  for (int i = 0; i < 300; ++i) {
    thrower->TrowMoney();
    // Not const, because operator[] inserts a 0 for a kind that was not dropped, and that 0 has to
    // be tallied too.
    auto coins = CoinsOnTheFloor();
    ++bronze_counts[coins[NameMoney::BRONZE]];
    ++silver_counts[coins[NameMoney::SILVER]];
    EXPECT_EQ(coins[NameMoney::GOLD], 0);
    engine.ForEachActiveObject([&](Object& o) {
      if (!o.GetComponent<MoneyBonus>() || !o.PoolTemplate()) return;
      const Vector3 p = o.GetTransform().Position();
      // The radius is 1; the extra 0.0001 allows for float rounding.
      EXPECT_LE(Vector2::Distance({p.x, p.y}, {10, 20}), 1.0001f);
      EXPECT_FLOAT_EQ(p.z, 3);
    });
    ReturnAllCoins();
  }
  // Five different counts with lowest 1 and highest 5 mean that each of 1 to 5 came up. Three
  // silver counts with highest 2 likewise mean 0, 1 and 2.
  EXPECT_EQ(bronze_counts.size(), 5u);
  EXPECT_EQ(bronze_counts.begin()->first, 1);
  EXPECT_EQ(bronze_counts.rbegin()->first, 5);
  EXPECT_EQ(silver_counts.size(), 3u);
  EXPECT_EQ(silver_counts.rbegin()->first, 2);

  // A drop chance of 0.3: about three deaths in ten pay, each at least a bronze coin.
  SetField(thrower, "m_drop_chance", 0.3f);
  int paid = 0;
  for (int i = 0; i < 400; ++i) {
    thrower->TrowMoney();
    const auto coins = CoinsOnTheFloor();
    if (!coins.empty()) {
      ++paid;
      EXPECT_GE(coins.at(NameMoney::BRONZE), 1);
    }
    ReturnAllCoins();
  }
  // The expected number is 400 x 0.3 = 120, and the bounds leave 40 on either side, more than four
  // standard deviations of about 9.
  EXPECT_GT(paid, 80);
  EXPECT_LT(paid, 160);
}

TEST_F(MoneyTest, CoinsThrownAgainstAWallLandOnWalkableGroundOnTheThrowersSide) {
  // The builder reports failure when the scene file is not found, which makes the load below fail
  // the test.
  engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
    const auto file = Resources::FindFile("Scenes/" + name, {".json"});
    return file && ObjectBuilder::LoadScene(*file, scene);
  });
  // A wall from (-0.5, -10) to (0.5, 4); the zombie dies with its back to it.
  ASSERT_TRUE(engine.LoadSceneNow("nav_walls"));
  ASSERT_TRUE(Navigation::Current().HasMesh());
  Object* enemy = engine.CreateObject("Zombie");
  enemy->SetActive(false);
  auto* thrower = enemy->AddComponent<MoneyThrow>();
  SetField(thrower, "m_max_bronze", 20);
  SetField(thrower, "m_radius_throw", 3.0f);
  // Only 0.4 from the wall's face at x = -0.5, while the throw radius is 3, so many points within
  // the radius lie in the wall or behind it.
  enemy->GetTransform().SetPosition({-0.9f, -3, 0});
  enemy->SetActive(true);
  int thrown = 0;
  for (int i = 0; i < 10; ++i) {
    thrower->TrowMoney();
    engine.ForEachActiveObject([&](Object& o) {
      if (!o.GetComponent<MoneyBonus>() || !o.PoolTemplate()) return;
      ++thrown;
      const Vector2 p = o.GetTransform().Position().XY();
      EXPECT_LT(p.x, -0.5f) << "in or beyond the wall at " << p.x << ", " << p.y;
      Vector2 snapped;
      dtPolyRef ref = 0;
      // A coin must have walkable ground within 0.05, and the next check then tightens that to
      // 0.01. Inside this lambda a failed ASSERT leaves only the lambda, so the walk goes on to
      // the next object.
      ASSERT_TRUE(Navigation::Current().Snap(p, 0.05f, snapped, ref));
      EXPECT_LT(Vector2::Distance(p, snapped), 0.01f) << "off the walkable ground at " << p.x << ", " << p.y;
    });
    ReturnAllCoins();
  }
  // Makes sure the checks above really ran: ten throws must leave more than five coins each on
  // average.
  EXPECT_GT(thrown, 50);
}

TEST_F(MoneyTest, ACoinFliesToTheFirstPlayerAndCreditsOnceShowingTheCreditedAmount) {
  MakeCounter();
  test::Step(engine);  // the level's five-times factor
  ManagerMoney::MONEY_2X = 2;
  const Object* bronze = PreloadMoney::Instance()->GetPrefabMoney(NameMoney::BRONZE);
  Object* coin = SimplePool::Spawn(bronze, {0, 0, 0});
  auto* bonus = coin->GetComponent<MoneyBonus>();

  // The "Player" tag is what sets these two apart from the zombie below, which carries a collider
  // as well.
  auto make_player = [&](const char* name, Vector3 at) {
    Object* p = engine.CreateObject(name);
    p->SetTag("Player");
    p->GetTransform().SetPosition(at);
    return p->AddComponent<CircleCollider2D>();
  };
  CircleCollider2D* first = make_player("PlayerOne", {1, 0, 0});
  CircleCollider2D* second = make_player("PlayerTwo", {-1, 0, 0});
  Object* stranger = engine.CreateObject("Zombie");
  auto* stranger_collider = stranger->AddComponent<CircleCollider2D>();

  // The trigger callback is called directly, so no collision has to be simulated. An untagged
  // collider must leave the coin waiting.
  bonus->OnTriggerEnter(*stranger_collider);
  EXPECT_FALSE(bonus->IsActivate());
  bonus->OnTriggerEnter(*first);
  // The coin already has a target, so the second player's touch must not redirect it.
  bonus->OnTriggerEnter(*second);
  EXPECT_EQ(bonus->Target(), first->GetObject());

  test::Step(engine, 10);  // 6 units a second: 1.2 units in 0.2 s
  EXPECT_FALSE(coin->ActiveSelf());
  // The message carries the bare worth of 1, and the counter multiplies it: 1 x 2 x 5 = 10. The
  // floating text has to show that 10 and not the 1.
  EXPECT_EQ(bus.Args("CHMONEY"), std::vector<nlohmann::json>{nlohmann::json::parse("[1]")});
  ASSERT_EQ(bus.Count("TxGL"), 1);
  EXPECT_EQ(bus.Args("TxGL")[0][1], "10");
  EXPECT_EQ(ManagerMoney::GetManagerMoney()->Money(), 10);

  // Back from the pool it waits for a new player.
  Object* again = SimplePool::Spawn(bronze, {5, 5, 0});
  // A pooled coin is reused, so its activation flag and target must be cleared, or it would fly
  // off to the earlier player.
  EXPECT_FALSE(again->GetComponent<MoneyBonus>()->IsActivate());
  EXPECT_EQ(again->GetComponent<MoneyBonus>()->Target(), nullptr);
}

TEST_F(MoneyTest, ExtraPickupDropsByItsChanceOutOfAHundred) {
  Object* pickup = engine.CreateObject("Pickup");
  // Inactive, so the walk over active objects below does not visit the template itself.
  pickup->SetActive(false);
  struct Case {
    int chances, min_drops, max_drops;
  };
  // Out of 400 deaths, 99 must drop every time and -1 never. A chance of 2 may give 4 to 24 drops,
  // which is 1 to 6 percent.
  const Case cases[] = {{99, 400, 400}, {-1, 0, 0}, {2, 4, 24}};
  for (const Case& c : cases) {
    Object* enemy = engine.CreateObject("Zombie");
    enemy->SetActive(false);
    auto* thrower = enemy->AddComponent<BonusThrow>();
    SetField(thrower, "m_bonus", {{"path", "Pickup"}});
    SetField(thrower, "m_chances", c.chances);
    enemy->SetActive(true);
    int drops = 0;
    for (int i = 0; i < 400; ++i) {
      thrower->TrowBonus();
      std::vector<Object*> dropped;
      engine.ForEachActiveObject([&](Object& o) {
        if (o.PoolTemplate() == pickup) dropped.push_back(&o);
      });
      drops += static_cast<int>(dropped.size());
      for (Object* o : dropped) SimplePool::Despawn(o);
    }
    EXPECT_GE(drops, c.min_drops) << c.chances;
    EXPECT_LE(drops, c.max_drops) << c.chances;
  }
}

}  // namespace
}  // namespace zr
