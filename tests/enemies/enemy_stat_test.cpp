/*
 * Hand-built enemies are struck with hand-made damage packets, and the tests check health, death
 * and what a kill leaves behind. An enemy is made inactive, has its fields set, and is then either
 * activated itself or given to the pool as a template. Hits enter through its damage receiver and
 * reach the stat, whose results are read from the stat, from events recorded on the bus, or from
 * the pooled copies left active. Tests that reuse the bus for another case clear it first, because
 * its counts add up. The last test has no enemy and steps one pooled decal through its whole life.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "../support/game_test_helpers.hpp"
#include "enemies/attack_run_switch.hpp"
#include "enemies/half_lives_run.hpp"
#include "enemies/health_bar_enemy_v2.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "shared/effects/decal_bloods.hpp"
#include "shared/loot/money_throw.hpp"

namespace zr {
namespace {

using test::BusLog;
using test::SetField;
using Side = Constants::ObjectDamage;
using TD = Constants::TypeDamage;
using TW = Constants::TypeWeapon;

// The defaults describe an ordinary rifle shot meant for enemies, so a test spells out only the
// part it varies.
DamageBox Packet(float damage, TD type = TD::PHYSICAL, Side side = Side::ENEMY, TW weapon = TW::RIFLE) {
  DamageBox box;
  box.SetDamage(damage);
  box.SetTypeDamage(type);
  box.SetObjectDamage(side);
  box.SetTypeWeapon(weapon);
  return box;
}

// Active objects that are pooled copies of `tmpl`.
int LiveCopies(Engine& engine, const Object* tmpl) {
  int n = 0;
  engine.ForEachActiveObject([&](Object& o) { n += o.PoolTemplate() == tmpl; });
  return n;
}

class EnemyStatTest : public ::testing::Test {
 protected:
  // A fixed seed makes the random parts, such as decal angles, come out the same on each run.
  void SetUp() override { Random::Seed(99); }

  // An inactive enemy: fill in fields, then activate it (or use it as a template).
  Object* MakeEnemy(float health, bool with_money = true) {
    Object* o = engine.CreateObject("Zombie");
    // Switched off before the components go on, so they wake only in Spawn, with the test's field
    // values already in place.
    o->SetActive(false);
    o->SetTag("Enemy");
    o->AddComponent<TakeDamage>();
    if (with_money) o->AddComponent<MoneyThrow>();
    EnemyStat* stat = o->AddComponent<EnemyStat>();
    SetField(stat, "m_health", {{"m_base_value", health}});
    return o;
  }
  EnemyStat* Spawn(Object* enemy) {
    enemy->SetActive(true);
    return enemy->GetComponent<EnemyStat>();
  }
  // Tests read the results straight after this call without stepping the engine, so they depend on
  // damage being handled inside it.
  void Hit(Object* enemy, DamageBox box) { enemy->GetComponent<TakeDamage>()->Damage(box); }

  Engine engine;
  // Declared after the engine, so it is built later and destroyed first.
  BusLog bus;
};

TEST_F(EnemyStatTest, EachDamageKindMeetsItsOwnArmour) {
  Object* enemy = MakeEnemy(1000);
  EnemyStat* stat = enemy->GetComponent<EnemyStat>();
  SetField(stat, "m_armor", {{"m_base_value", 2}});
  SetField(stat, "m_armor_plasma", {{"m_base_value", 5}});
  SetField(stat, "m_armor_acid", {{"m_base_value", 8}});
  Spawn(enemy);
  struct Case {
    TD type;
    float dealt;
  };
  // Armour is subtracted from the 20 dealt: 20 - 2 = 18, 20 - 5 = 15, 20 - 8 = 12. An untyped
  // packet meets the physical armour. The four hits take 63 in total, far below 1000 health, so
  // none is capped by a death.
  const Case cases[] = {{TD::PHYSICAL, 18}, {TD::NONE, 18}, {TD::PLASMA, 15}, {TD::ACID, 12}};
  for (const Case& c : cases) {
    bus.Clear();
    Hit(enemy, Packet(20, c.type));
    ASSERT_EQ(bus.Count("Dmg"), 1);
    EXPECT_FLOAT_EQ(bus.Args("Dmg")[0][0].get<float>(), c.dealt) << static_cast<int>(c.type);
  }
}

TEST_F(EnemyStatTest, OnlyPacketsMeantForPlayersAreIgnored) {
  struct Case {
    Side side;
    bool hurts;
  };
  // A packet with no side set still hurts. Each case gets a fresh enemy, so 90 or 100 depends on
  // that one packet alone.
  const Case cases[] = {{Side::PLAYER, false}, {Side::ENEMY, true}, {Side::ALL, true}, {Side::NONE, true}};
  for (const Case& c : cases) {
    Object* enemy = MakeEnemy(100);
    EnemyStat* stat = Spawn(enemy);
    Hit(enemy, Packet(10, TD::PHYSICAL, c.side));
    EXPECT_FLOAT_EQ(stat->GetHealth().CurrValue(), c.hurts ? 90 : 100) << static_cast<int>(c.side);
  }
}

TEST_F(EnemyStatTest, LethalHitCapsTheChargeButShowsTheWholeNumberThenDiesOnce) {
  Object* enemy = MakeEnemy(10);
  enemy->GetTransform().SetPosition({3, 4, 0});
  Spawn(enemy);
  Hit(enemy, Packet(25));

  ASSERT_EQ(bus.Count("Dmg"), 1);
  EXPECT_FLOAT_EQ(bus.Args("Dmg")[0][0].get<float>(), 10);  // what really landed
  ASSERT_EQ(bus.Count("TxN"), 1);
  // The floating number keeps the full 25 of the packet, while the damage event above is cut to
  // the 10 health that was left.
  EXPECT_EQ(bus.Args("TxN")[0], nlohmann::json::parse(R"([[3, 4, 0], "25"])"));
  // Current health first, then the base value; current stops at 0 instead of going to -15.
  EXPECT_EQ(bus.Args("EHP")[0], nlohmann::json::parse("[0, 10]"));
  EXPECT_EQ(bus.Args("KILL"), std::vector<nlohmann::json>{nlohmann::json::parse("[1]")});
  EXPECT_EQ(bus.Count("TxCl"), 0);
}

TEST_F(EnemyStatTest, CriticalHitShowsCritOneUnitAboveTheNumberInYellow) {
  Object* enemy = MakeEnemy(100);
  enemy->GetTransform().SetPosition({1, 2, 0});
  Spawn(enemy);
  DamageBox box = Packet(12.5f);
  box.SetIsCriticalDamage(true);
  Hit(enemy, box);

  EXPECT_EQ(bus.Args("TxN")[0][1], "13");  // whole numbers, halves away from zero
  ASSERT_EQ(bus.Count("TxCl"), 1);
  const nlohmann::json crit = bus.Args("TxCl")[0];
  // The enemy stands at y = 2, so the word appears at y = 3.
  EXPECT_EQ(crit[0], nlohmann::json::parse("[1, 3, 0]"));
  EXPECT_EQ(crit[1], "CRIT");
  EXPECT_NEAR(crit[2][0].get<float>(), 1.0f, 1e-6);
  EXPECT_NEAR(crit[2][1].get<float>(), 238.0f / 255.0f, 1e-6);
  EXPECT_NEAR(crit[2][2].get<float>(), 14.0f / 255.0f, 1e-6);
  // Rounding touches only the text: health loses the exact 12.5.
  EXPECT_EQ(bus.Args("EHP")[0], nlohmann::json::parse("[87.5, 100]"));
}

TEST_F(EnemyStatTest, NonLethalHitsTellTheBehaviourWhoHitTheLethalOneDoesNot) {
  Object* enemy = MakeEnemy(20);
  EnemyStat* stat = Spawn(enemy);
  Object* shooter = engine.CreateObject("Shooter");
  std::vector<Object*> sources;
  stat->OnDamage.Add(this, std::function<void(Object*)>([&](Object* from) { sources.push_back(from); }));
  DamageBox box = Packet(15);
  box.SetFromObject(shooter);
  // The first 15 leaves 5 of 20 health and is reported. The second kills, so the list must still
  // hold a single shooter.
  Hit(enemy, box);
  Hit(enemy, box);
  EXPECT_EQ(sources, std::vector<Object*>{shooter});
  EXPECT_TRUE(stat->IsDead());
}

TEST_F(EnemyStatTest, TwoPacketsInOneFrameRunOneDeathWhetherTheBehaviourKeepsTheBodyOrNot) {
  // A listener on OnDestroyEnemy decides the body's fate: with one, the body stays for it to deal
  // with; with none, the enemy is disposed of at once.
  for (const bool behaviour_keeps_body : {true, false}) {
    bus.Clear();
    Object* container = engine.CreateObject("Enemy");
    Object* enemy = MakeEnemy(10);
    enemy->SetParent(container);
    EnemyStat* stat = Spawn(enemy);
    int destroyed = 0;
    if (behaviour_keeps_body) stat->OnDestroyEnemy.Add(this, std::function<void()>([&] { ++destroyed; }));

    Hit(enemy, Packet(30));
    // Arrives after the first packet has already killed, with no frame in between. It must add no
    // second kill, damage event or destroy call.
    Hit(enemy, Packet(30));

    EXPECT_EQ(bus.Count("KILL"), 1) << behaviour_keeps_body;
    EXPECT_EQ(bus.Count("Dmg"), 1) << behaviour_keeps_body;
    // Out of the goal's container either way, so it no longer counts as alive.
    EXPECT_EQ(enemy->Parent(), nullptr);
    EXPECT_EQ(destroyed, behaviour_keeps_body ? 1 : 0);
    // Kept for the behaviour, or handed back (a placed enemy is destroyed).
    EXPECT_EQ(enemy->IsDestroyed(), !behaviour_keeps_body);
    // The lambda refers to this pass's local counter, so it is unhooked before that counter goes
    // out of scope.
    stat->OnDestroyEnemy.RemoveOwner(this);
  }
}

TEST_F(EnemyStatTest, PooledEnemyGetsItsAuthoredHealthBackAfterASpawnersOverride) {
  Object* tmpl = MakeEnemy(50);
  Object* first = SimplePool::Spawn(tmpl, {0, 0, 0});
  EnemyStat* stat = first->GetComponent<EnemyStat>();
  // A spawner's override, right after the spawn.
  stat->GetHealth().SetBaseValue(300);
  // Base and current are both raised, so a leftover in either one would show up in the next life.
  stat->GetHealth().SetCurrValue(300);
  Hit(first, Packet(1000));
  ASSERT_FALSE(first->ActiveSelf());  // back in the pool

  Object* again = SimplePool::Spawn(tmpl, {0, 0, 0});
  // The reset is only proved if the pool hands back the very object that was overridden; a fresh
  // copy would have 50 anyway.
  ASSERT_EQ(again, first);
  EXPECT_FALSE(stat->IsDead());
  EXPECT_FLOAT_EQ(stat->GetHealth().BaseValue(), 50);
  EXPECT_FLOAT_EQ(stat->GetHealth().CurrValue(), 50);
  EXPECT_FLOAT_EQ(stat->AuthoredHealth(), 50);
}

TEST_F(EnemyStatTest, MeleeAndRangedKillsEachBleedOnceAndLeaveTurnedDecals) {
  Object* blood = engine.CreateObject("Blood");
  Object* stain = engine.CreateObject("Stain");
  Object* body = engine.CreateObject("Body");
  // Inactive, so the walks over active objects below meet only the copies and not the templates.
  for (Object* t : {blood, stain, body}) t->SetActive(false);
  for (const TW weapon : {TW::ARM, TW::RIFLE}) {
    Object* enemy = MakeEnemy(10);
    EnemyStat* stat = enemy->GetComponent<EnemyStat>();
    SetField(stat, "m_blood", {{"path", "Blood"}});
    SetField(stat, "m_decals_blood", {{"path", "Stain"}});
    SetField(stat, "m_decals_body", {{"path", "Body"}});
    SetField(stat, "m_is_disable_decals_body_rot", true);
    enemy->GetTransform().SetPosition({5, 1, 0});
    enemy->GetTransform().SetRotation(30);
    Spawn(enemy);
    // Copies from the first weapon's kill are still active in the second pass, so the difference
    // is what counts one kill's blood.
    const int before = LiveCopies(engine, blood);
    Hit(enemy, Packet(50, TD::PHYSICAL, Side::ENEMY, weapon));
    EXPECT_EQ(LiveCopies(engine, blood) - before, 1) << static_cast<int>(weapon);
  }
  engine.ForEachActiveObject([&](Object& o) {
    if (o.PoolTemplate() == blood) {
      // One unit above the enemy, which died at y = 1.
      EXPECT_FLOAT_EQ(o.GetTransform().Position().y, 2.0f);
    }
    if (o.PoolTemplate() == body) {
      // With the body's random turn disabled, the corpse keeps the enemy's own 30 degrees.
      EXPECT_FLOAT_EQ(o.GetTransform().Rotation(), 30.0f);
    }
  });
  EXPECT_EQ(LiveCopies(engine, stain), 2);
}

TEST_F(EnemyStatTest, ACorpseFallsOnItsSideWhileAStainLiesAnyWay) {
  Object* body = engine.CreateObject("Body");
  body->AddComponent<SpriteRenderer>();
  // Only the body's decal is marked as lying; the stain keeps the default, and that is the whole
  // difference between the two templates.
  SetField(body->AddComponent<DecalBloods>(), "m_is_lying_body", true);
  Object* stain = engine.CreateObject("Stain");
  stain->AddComponent<SpriteRenderer>();
  stain->AddComponent<DecalBloods>();
  for (Object* t : {body, stain}) t->SetActive(false);
  for (int i = 0; i < 60; ++i) {
    Object* enemy = MakeEnemy(10);
    EnemyStat* stat = enemy->GetComponent<EnemyStat>();
    SetField(stat, "m_decals_blood", {{"path", "Stain"}});
    SetField(stat, "m_decals_body", {{"path", "Body"}});
    Spawn(enemy);
    Hit(enemy, Packet(50));
  }
  int bodies = 0;
  bool stain_off_the_sides = false;
  engine.ForEachActiveObject([&](Object& o) {
    // How far from upright, whichever way round: 0 standing or head down, 90 on a side.
    const float off_upright = std::abs(std::remainder(o.GetTransform().Rotation(), 180.0f));
    if (o.PoolTemplate() == body) {
      ++bodies;
      EXPECT_NEAR(off_upright, 90.0f, 12.0f) << "a corpse stood upright or head down";
    }
    // 78 is 90 - 12, the edge of the band allowed for corpses. One stain outside it is enough to
    // show that stains are not held to the sides.
    if (o.PoolTemplate() == stain && off_upright < 78.0f) stain_off_the_sides = true;
  });
  // Without this count the angle check would pass even if no corpse had been left.
  EXPECT_EQ(bodies, 60);
  EXPECT_TRUE(stain_off_the_sides);
}

TEST_F(EnemyStatTest, DeathScattersCoinsAndAnEnemyWithoutAThrowerStillDies) {
  Object* enemy = MakeEnemy(10);
  Spawn(enemy);
  Hit(enemy, Packet(50));
  const Object* bronze = PreloadMoney::Instance()->GetPrefabMoney(PreloadMoney::NameMoney::BRONZE);
  ASSERT_NE(bronze, nullptr);
  EXPECT_GE(LiveCopies(engine, bronze), 1);

  // Capturing starts before the enemy is activated, because the complaint about the missing
  // thrower is logged during activation or setup, not at death.
  LogCapture log;
  Object* poor = MakeEnemy(10, false);
  EnemyStat* stat = Spawn(poor);
  EXPECT_EQ(log.Count("has no MoneyThrow"), 1);
  bus.Clear();
  Hit(poor, Packet(50));
  EXPECT_TRUE(stat->IsDead());
  EXPECT_EQ(bus.Count("KILL"), 1);
}

TEST_F(EnemyStatTest, HealthBarAppearsWithTheFirstHitAndShrinksFromGreenToRed) {
  Object* enemy = MakeEnemy(100);
  Object* bar = engine.CreateObject("Bar", enemy);
  auto* sprite = bar->AddComponent<SpriteRenderer>();
  bar->AddComponent<HealthBarEnemyV2>();
  Spawn(enemy);
  EXPECT_FALSE(sprite->Enabled());
  EXPECT_FLOAT_EQ(bar->GetTransform().LocalScale().x, 0.6f);

  Hit(enemy, Packet(75));
  EXPECT_TRUE(sprite->Enabled());
  // A quarter of the health is left, so the width is 0.6 * 0.25 = 0.15.
  EXPECT_NEAR(bar->GetTransform().LocalScale().x, 0.15f, 1e-6);
  EXPECT_FLOAT_EQ(bar->GetTransform().LocalScale().y, 0.15f);
  const Color c = sprite->GetColor();
  // Red is the share of health lost, 0.75, and green the share left, 0.25.
  EXPECT_NEAR(c.r, 0.75f, 1e-6);
  EXPECT_NEAR(c.g, 0.25f, 1e-6);
  EXPECT_NEAR(c.b, 0.0f, 1e-6);
}

// Takes the place of a real attacker and counts how often it is told to run.
struct GaitProbe : Component, AttackRunSwitch {
  ZR_CLASS(GaitProbe)
 public:
  int runs = 0;
  void ToRun() override { ++runs; }
};
ZR_DEFINE_CLASS(GaitProbe);

TEST_F(EnemyStatTest, HalfHealthMakesTheAttackerRunOncePerLife) {
  Object* tmpl = MakeEnemy(100);
  tmpl->AddComponent<GaitProbe>();
  tmpl->AddComponent<HalfLivesRun>();
  Object* enemy = SimplePool::Spawn(tmpl, {0, 0, 0});
  test::Step(engine);  // the run switch listens from its first frame
  auto* probe = enemy->GetComponent<GaitProbe>();

  Hit(enemy, Packet(50));  // exactly half: not below it
  EXPECT_EQ(probe->runs, 0);
  // Takes health from 50 to 40, the first value below half. The next hit, down to 30, must not
  // trigger another run.
  Hit(enemy, Packet(10));
  Hit(enemy, Packet(10));
  EXPECT_EQ(probe->runs, 1);

  Hit(enemy, Packet(100));  // dies, back to the pool
  ASSERT_EQ(SimplePool::Spawn(tmpl, {0, 0, 0}), enemy);
  Hit(enemy, Packet(60));
  // The probe comes back with the same pooled object and its count is not reset, so 2 means one
  // run in each life.
  EXPECT_EQ(probe->runs, 2);
}

TEST(DecalBloodsTest, StaysThenFadesOverOneSecondAndReturnsToThePool) {
  Engine engine;
  Object* tmpl = engine.CreateObject("Stain");
  tmpl->SetActive(false);
  tmpl->AddComponent<SpriteRenderer>();
  auto* decal = tmpl->AddComponent<DecalBloods>();
  SetField(decal, "m_time_hide", 0.5f);
  SetField(decal, "m_is_custom_colors", true);
  SetField(decal, "m_color", "#ff0000");

  Object* copy = SimplePool::Spawn(tmpl, {0, 0, 0});
  auto* shown = copy->GetComponent<SpriteRenderer>();
  // Steps are 0.02 s, so 20 of them stop short of the fade and the colour must still be fully
  // opaque.
  test::Step(engine, 20);  // 0.4 s of the 0.5 s it stays
  EXPECT_EQ(shown->GetColor(), (Color{1, 0, 0, 1}));
  // 50 steps make 1.0 s, the middle of a fade lasting from 0.5 s to 1.5 s.
  test::Step(engine, 30);  // halfway through the fade
  EXPECT_NEAR(shown->GetColor().a, 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(shown->GetColor().r, 1.0f);
  EXPECT_TRUE(copy->ActiveSelf());
  // 80 steps make 1.6 s, just past the end of the fade, so the copy must be back in the pool.
  test::Step(engine, 30);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(SimplePool::Available(tmpl), 1);
}

}  // namespace
}  // namespace zr
