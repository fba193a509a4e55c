/*
 * Follows a hit from the shooter's stats to the receiver: the armour formula, the side filter, the
 * delivery of a packet to subscribers and the random roll that fills it. Formula and sides are
 * checked with tables of exact values. Rolls are random, so they are checked by their bounds and
 * by counts over thousands of shots. The roll tests share a fixture that seeds the generator and
 * supplies a small stat map through a lookup function.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "foundations/damage_box.hpp"
#include "foundations/shot_damage_roll.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"

namespace zr {
namespace {

using Side = Constants::ObjectDamage;
using TD = Constants::TypeDamage;

TEST(ArmourFormula, SubtractsArmourKeepsOneForOverArmouredHitsAndAddsPiercing) {
  struct Case {
    float damage, defence, pierce, expected;
  };
  const Case cases[] = {
      {10, 10, 0, 0},                       // an exact 0 stays 0
      {10, 11, 0, 1},                       // armour absorbs more than the hit: still 1
      {10, 0, 0, 10},    {40, 10, 25, 40},  // 30 through the armour + 10 pierced
      {40, 10, 250, 70},                    // piercing limited to 100
      {40, 10, -5, 30},                     // and not below 0
      {10, 50, 50, 6},                      // over-armoured: 1 + half of the raw damage
  };
  for (const Case& c : cases) {
    // Piercing adds a percentage of the raw damage after armour is taken off. For 40 against 10
    // with 250 piercing, 30 is left and the limit of 100% adds 40, giving 70. For 10 against 50
    // with 50 piercing, the minimum of 1 plus 5 gives 6.
    EXPECT_FLOAT_EQ(DamageBox::CalcDamageAndDefence(c.damage, c.defence, c.pierce), c.expected)
        << c.damage << " vs " << c.defence << " pierce " << c.pierce;
  }
}

TEST(DamageSides, ReceiversIgnorePacketsMeantForTheOtherSide) {
  struct Case {
    Side side;
    bool hurts_players, hurts_enemies;
  };
  const Case cases[] = {
      {Side::NONE, true, true},
      {Side::PLAYER, true, false},  // enemy claws and shots do not hurt enemies
      {Side::ENEMY, false, true},   // players' bullets do not hurt the other player
      {Side::ALL, true, true},      // a clown's blast hurts both
  };
  for (const Case& c : cases) {
    DamageBox box;
    box.SetObjectDamage(c.side);
    EXPECT_EQ(box.HurtsPlayers(), c.hurts_players) << static_cast<int>(c.side);
    EXPECT_EQ(box.HurtsEnemies(), c.hurts_enemies) << static_cast<int>(c.side);
  }
  EXPECT_EQ(DamageBox::ArmorStatFor(TD::ACID), StatType::ARMOR_ACID);
  EXPECT_EQ(DamageBox::ArmorStatFor(TD::PLASMA), StatType::ARMOR_PLASMA);
  EXPECT_EQ(DamageBox::ArmorStatFor(TD::PHYSICAL), StatType::ARMOR);
  EXPECT_EQ(DamageBox::ArmorStatFor(TD::NONE), StatType::ARMOR);
}

// Writes the subscriber and the damage into one number, tag * 1000 + damage, so a single shared
// log shows both order and content. The log pointer must be set before a packet arrives, because
// OnHit uses it unchecked.
struct Recorder : Component {
  ZR_CLASS(Recorder)
 public:
  std::vector<float>* log = nullptr;
  float tag = 0;
  TakeDamage* unsubscribe_from = nullptr;
  void OnHit(const DamageBox& box) {
    log->push_back(tag * 1000 + box.Damage());
    // Removing the running handler from inside its own call tests that the delegate copes with a
    // list that changes during a raise.
    if (unsubscribe_from) unsubscribe_from->DelegateOnDamage.Remove(this, &Recorder::OnHit);
  }
};
ZR_DEFINE_CLASS(Recorder);

TEST(TakeDamageTest, HandsTheSamePacketToEverySubscriberInOrder) {
  Engine engine;
  Object* target = engine.CreateObject("Target");
  auto* receiver = target->AddComponent<TakeDamage>();
  std::vector<float> log;
  auto* first = target->AddComponent<Recorder>();
  auto* second = target->AddComponent<Recorder>();
  first->log = second->log = &log;
  first->tag = 1;
  second->tag = 2;
  // The first one leaves during the raise: the second still gets this packet.
  first->unsubscribe_from = receiver;
  receiver->DelegateOnDamage.Add(first, &Recorder::OnHit);
  receiver->DelegateOnDamage.Add(second, &Recorder::OnHit);

  DamageBox box;
  box.SetDamage(7);
  receiver->Damage(box);
  receiver->Damage(box);
  // The first packet reaches both recorders as 1007 and 2007. The second packet finds only the
  // second recorder still subscribed and adds one more 2007.
  EXPECT_EQ(log, (std::vector<float>{1007, 2007, 2007}));
}

class ShotDamageRollTest : public ::testing::Test {
 protected:
  // The fixed seed makes the sequence of rolls repeatable, so the tolerances on the counts below
  // give the same verdict on each run.
  void SetUp() override { Random::Seed(1234); }
  // The lookup returns a pointer into the fixture's map, or null for a stat the shooter lacks. It
  // captures this, so it must not be used after the fixture is gone.
  ShotDamageRoll::StatLookup Stats() {
    return [this](StatType t) -> const StatValue* {
      auto it = stats.find(t);
      return it == stats.end() ? nullptr : &it->second;
    };
  }
  std::map<StatType, StatValue> stats{{StatType::DAMAGE, StatValue(100, StatType::DAMAGE)},
                                      {StatType::DAMAGE_PLASMA, StatValue(40, StatType::DAMAGE_PLASMA)},
                                      {StatType::PIERCE_ARMOR, StatValue(15, StatType::PIERCE_ARMOR)}};
};

TEST_F(ShotDamageRollTest, NormalShotsDealSeventyToAHundredPercentOfTheKindsStat) {
  float lowest = 1e9f, highest = 0;
  for (int i = 0; i < 2000; ++i) {
    // A negative critical value never reaches a roll of 0-99: no critical hits.
    const auto r = ShotDamageRoll::Roll(TD::PLASMA, -1, Stats());
    ASSERT_FALSE(r.critical);
    lowest = std::min(lowest, r.damage);
    highest = std::max(highest, r.damage);
  }
  // The plasma stat is 40, so the range is 28 to 40. The tighter pair of bounds, below 29 and
  // above 39, proves that the rolls spread over the whole range and do not cluster in the middle.
  EXPECT_GE(lowest, 28.0f);
  EXPECT_LT(lowest, 29.0f);
  EXPECT_LE(highest, 40.0f);
  EXPECT_GT(highest, 39.0f);
}

TEST_F(ShotDamageRollTest, CriticalValueIsAPercentageWhereZeroStillCritsOnceInAHundred) {
  int crits_at_100 = 0, crits_at_0 = 0, crits_at_50 = 0;
  const int shots = 20000;
  for (int i = 0; i < shots; ++i) {
    const auto r = ShotDamageRoll::Roll(TD::PHYSICAL, 100, Stats());
    crits_at_100 += r.critical;
    // Critical hits deal three to four times the rolled 70-100.
    ASSERT_GE(r.damage, 210.0f);
    ASSERT_LE(r.damage, 400.0f);
    crits_at_0 += ShotDamageRoll::Roll(TD::PHYSICAL, 0, Stats()).critical;
    crits_at_50 += ShotDamageRoll::Roll(TD::PHYSICAL, 50, Stats()).critical;
  }
  EXPECT_EQ(crits_at_100, shots);
  // A value of 0 still matches a roll of exactly 0, one in a hundred, so about 200 of the 20000
  // shots are critical.
  EXPECT_NEAR(crits_at_0, shots / 100, 60);
  EXPECT_NEAR(crits_at_50, shots * 51 / 100, 400);  // rolls 0 to 50 inclusive
}

TEST_F(ShotDamageRollTest, AKindWithoutAStatDealsNothingAndThePacketGetsThePlayersPiercing) {
  EXPECT_FLOAT_EQ(ShotDamageRoll::Roll(TD::NONE, 100, Stats()).damage, 0);
  EXPECT_FLOAT_EQ(ShotDamageRoll::Roll(TD::ACID, 100, Stats()).damage, 0);  // the shooter has no acid stat
  // The critical flag is decided apart from the damage: this roll is critical although there is no
  // stat to multiply.
  EXPECT_TRUE(ShotDamageRoll::Roll(TD::NONE, 100, Stats()).critical);

  DamageBox packet;
  packet.SetObjectDamage(Side::ENEMY);
  // RollInto fills in damage, critical flag and piercing, but must leave the side chosen
  // beforehand as it was.
  ShotDamageRoll::RollInto(packet, TD::PHYSICAL, 100, Stats());
  EXPECT_GE(packet.Damage(), 210.0f);
  EXPECT_TRUE(packet.IsCriticalDamage());
  EXPECT_FLOAT_EQ(packet.PierceArmor(), 15);
  EXPECT_EQ(packet.ObjectDamage(), Side::ENEMY);
}

}  // namespace
}  // namespace zr
