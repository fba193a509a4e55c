/*
 * Covers the player's stat block, mainly as the receiver of damage. A hit enters through
 * TakeDamage, meets the immunity, side and armour rules, lowers the health and comes out as a red
 * text, with a destroy message when a registered player dies. Time matters: a body is immune just
 * after it is enabled, so tests that need a hit to land run the clock first. The rest follows the
 * class-wide references to live blocks, lists of stat modifiers and the remains a dead body
 * leaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/game_events.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/messenger.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/resources.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/player_stat.hpp"
#include "player_test_support.hpp"

namespace zr {
namespace {

using player_test::PlayerWorld;
using Side = Constants::ObjectDamage;
using TypePlayer = Constants::TypePlayer;

// The red texts and the deaths broadcast while it lives.
struct BusLog {
  player_test::EventLog<Vector3, std::string> red{GameEvents::TX_R};
  player_test::EventLog<TypePlayer> destroyed{GameEvents::DESTROY_PLAYER};
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& c : red.calls) out.push_back(std::get<1>(c));
    return out;
  }
};

// The pierce value is a percentage of the damage that ignores armour: 50 lets half of it through
// on top of what the armour leaves.
DamageBox Hit(float damage, Side side, float pierce = 0.0f) {
  DamageBox box;
  box.SetDamage(damage);
  box.SetObjectDamage(side);
  box.SetPierceArmor(pierce);
  return box;
}

class PlayerStatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    body = world.Spawn("Body");
    stat = body->GetComponent<PlayerStat>();
    receiver = body->GetComponent<TakeDamage>();
    // The losses expected below are worked out from this armour: a hit of 30 takes 30 - 10 = 20
    // health.
    stat->GetStat(StatType::ARMOR)->SetBaseValue(10);
  }
  float Health() { return stat->GetStat(StatType::HEALTH)->CurrValue(); }
  void Take(DamageBox box) { receiver->Damage(box); }

  PlayerWorld world;
  BusLog bus;
  Object* body = nullptr;
  PlayerStat* stat = nullptr;
  TakeDamage* receiver = nullptr;
};

TEST_F(PlayerStatTest, ArmourSidesAndTheNumbersShown) {
  world.Run(0.6);  // past the immunity of the first enable
  struct Case {
    DamageBox box;
    float lost;
    const char* text;  // nullptr: nothing shown
  };
  // A result below zero becomes 1 while an exact zero stays 0, so a hit of 5 costs more than a hit
  // of 10. In the last row 20 - 10 = 10 gets past the armour and 50 % of 20 adds another 10.
  const Case cases[] = {
      {Hit(30, Side::ENEMY), 0, nullptr},  // the players' own bullets
      {Hit(30, Side::ALL), 20, "20"},        {Hit(30, Side::PLAYER), 20, "20"},
      {Hit(30, Side::NONE), 20, "20"},       {Hit(5, Side::PLAYER), 1, "1"},  // over-armoured: still 1
      {Hit(10, Side::PLAYER), 0, "0"},                                        // exactly absorbed: 0
      {Hit(20, Side::PLAYER, 50), 20, "20"},  // 10 through the armour + half of 20 pierced
  };
  // Health is not refilled between rows. The losses add up to 81 of the starting 100, so a new row
  // may cost less than 19 before the body dies and later hits stop counting.
  for (const Case& c : cases) {
    const float before = Health();
    bus.red.calls.clear();
    Take(c.box);
    EXPECT_FLOAT_EQ(before - Health(), c.lost) << c.box.Damage() << " side " << static_cast<int>(c.box.ObjectDamage());
    if (c.text) {
      EXPECT_EQ(bus.Texts(), std::vector<std::string>{c.text});
    } else {
      // An ignored hit shows no text at all, unlike an absorbed one, which shows "0".
      EXPECT_TRUE(bus.red.calls.empty());
    }
  }
}

TEST_F(PlayerStatTest, ImmuneJustAfterEnablingAndForFourSecondsAfterARevival) {
  // No frame has run since the body was spawned, so the hit falls into the immunity and leaves
  // neither a loss nor a text.
  Take(Hit(30, Side::PLAYER));
  EXPECT_FLOAT_EQ(Health(), 100);
  EXPECT_TRUE(bus.red.calls.empty());
  world.Run(0.6);
  Take(Hit(30, Side::PLAYER));
  EXPECT_FLOAT_EQ(Health(), 80);

  Messenger::Broadcast(GameEvents::RESTART_LIFE, TypePlayer::PLAYERTWO);  // another slot: no effect
  EXPECT_FALSE(stat->IsImmortal());
  Messenger::Broadcast(GameEvents::RESTART_LIFE, TypePlayer::PLAYERONE);
  // The revival also refills the health, from 80 back to 100.
  EXPECT_FLOAT_EQ(Health(), 100);
  // 3.9 s and the 0.2 s below bracket the four-second window: the first hit is ignored, the second
  // at 4.1 s lands.
  world.Run(3.9);
  Take(Hit(30, Side::PLAYER));
  EXPECT_FLOAT_EQ(Health(), 100);
  world.Run(0.2);
  Take(Hit(30, Side::PLAYER));
  EXPECT_FLOAT_EQ(Health(), 80);

  // Disabling and enabling again grants the short window anew.
  body->SetActive(false);
  body->SetActive(true);
  Take(Hit(30, Side::PLAYER));
  // The health stays at 80: enabling protects the body again but, unlike a revival, does not heal
  // it.
  EXPECT_FLOAT_EQ(Health(), 80);
}

TEST_F(PlayerStatTest, DeathIsPublishedOnceAndARevivalMakesItPossibleAgain) {
  world.Run(0.6);
  // 200 - 10 = 190 is more than the full 100, so this one hit kills and the next meets a dead
  // block.
  Take(Hit(200, Side::ALL));
  Take(Hit(200, Side::ALL));
  EXPECT_TRUE(stat->IsDead());
  ASSERT_EQ(bus.destroyed.calls.size(), 1u);
  EXPECT_EQ(std::get<0>(bus.destroyed.calls[0]), TypePlayer::PLAYERONE);
  EXPECT_EQ(bus.red.calls.size(), 1u);  // the hit after death shows nothing

  Messenger::Broadcast(GameEvents::RESTART_LIFE, TypePlayer::PLAYERONE);
  EXPECT_FALSE(stat->IsDead());
  // Waits out the four seconds of immunity that the revival grants; without it the hit below would
  // be ignored.
  world.Run(4.1);
  Take(Hit(200, Side::ALL));
  EXPECT_EQ(bus.destroyed.calls.size(), 2u);
}

TEST(PlayerStatFriend, AFriendlyCharacterDiesQuietlyAndLeaves) {
  PlayerWorld world;
  BusLog bus;
  Object* friend_body = world.Spawn("Friend");
  world.Run(0.6);
  DamageBox box = Hit(500, Side::PLAYER);
  friend_body->GetComponent<TakeDamage>()->Damage(box);
  // The same kind of lethal hit on a player's body does send this message.
  EXPECT_TRUE(bus.destroyed.calls.empty());
  EXPECT_TRUE(friend_body->IsDestroyed());              // not from a pool: returning it destroys it
  EXPECT_EQ(PlayerStat::GetPlayerStat_ONE(), nullptr);  // friends are not registered
}

TEST(PlayerStatSlots, TheClassWideReferencesFollowTheLiveBlocks) {
  {
    PlayerWorld world;
    Object* one = world.Spawn("Body");
    Object* two = world.Spawn("Body_2");
    world.Run(0.05);
    EXPECT_EQ(PlayerStat::GetPlayerStat_ONE(), one->GetComponent<PlayerStat>());
    EXPECT_EQ(PlayerStat::GetPlayerStat_TWO(), two->GetComponent<PlayerStat>());
    world.engine.Destroy(two);
    // The cleared reference is read after the destruction has had frames to take effect. The other
    // slot must keep its block.
    world.Run(0.05);
    EXPECT_EQ(PlayerStat::GetPlayerStat_TWO(), nullptr);
    EXPECT_NE(PlayerStat::GetPlayerStat_ONE(), nullptr);
  }
  // The first engine and its bodies are gone at the end of the block above. The references belong
  // to the class and outlive any engine, so a stale pointer would show up here.
  Engine fresh_world;
  EXPECT_EQ(PlayerStat::GetPlayerStat_ONE(), nullptr);
}

TEST_F(PlayerStatTest, ModifierListsReachOnlyTheStatsTheBlockHolds) {
  // Expected results: damage 10 + 5 = 15, and speed 3500 * 2 = 7000, so a PercentAdd of 2 doubles
  // the value here rather than tripling it.
  const std::vector<StatModifier> mods = {{StatType::DAMAGE, 5, StatModType::Flat, 0},
                                          {StatType::RATE_OF_FIRE, 3, StatModType::Flat, 0},
                                          {StatType::SPEED, 2, StatModType::PercentAdd, 0}};
  stat->AddModifier(mods);
  EXPECT_FLOAT_EQ(stat->GetStat(StatType::DAMAGE)->Value(), 15);
  EXPECT_FLOAT_EQ(stat->GetStat(StatType::SPEED)->Value(), 7000);
  // The entry for a stat the block lacks is skipped, and no stat is created for it.
  EXPECT_EQ(stat->GetStat(StatType::RATE_OF_FIRE), nullptr);
  // Removal takes the same list, including the entry that was never applied, and brings both stats
  // back to their base values.
  stat->RemoveModifier(mods);
  EXPECT_FLOAT_EQ(stat->GetStat(StatType::DAMAGE)->Value(), 10);
  EXPECT_FLOAT_EQ(stat->GetStat(StatType::SPEED)->Value(), 3500);
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

TEST(PlayerStatSlots, ABodyIsFoundFromTheFrameItAppears) {
  PlayerWorld world;
  // No frame runs between this spawn and the lookup, so the block must register while it is being
  // instantiated, not on its first tick.
  Object* one = world.Spawn("Body");
  // An enemy that attacks at once looks in the level's first frame.
  EXPECT_EQ(PlayerStat::GetPlayerStat_ONE(), one->GetComponent<PlayerStat>());
}

TEST(PlayerRemains, EachCharacterLeavesRemainsInItsOwnColour) {
  Engine engine;
  std::vector<Object*> bodies;
  for (const char* name : {"Prefabs/Bodies/VUZAV", "Prefabs/Bodies/KVARD_2"}) {
    const Object* tmpl = Resources::LoadTemplate(name);
    ASSERT_NE(tmpl, nullptr) << name;
    bodies.push_back(Instantiate(*tmpl, {0, 0, 0}, 0.0f));
  }
  // 60 frames of 0.02 s make 1.2 s.
  for (int i = 0; i < 60; ++i) engine.Tick(0.02);  // past the immunity after enabling
  const Object* remains_template = Resources::LoadTemplate("Prefabs/Effects/PlayerRemains");
  ASSERT_NE(remains_template, nullptr);
  for (Object* body : bodies) {
    // The damage is far above what the other tests need, so the armour each prefab brings along
    // should not matter; the next line stops the test if the body survives.
    body->GetComponent<TakeDamage>()->Damage(Hit(1000.0f, Side::ALL));
    ASSERT_TRUE(body->GetComponent<PlayerStat>()->IsDead());
    Object* remains = nullptr;
    engine.ForEachActiveObject([&](Object& o) {
      // Remains are recognised by the template they were made from, not by name, and must lie at
      // exactly the body's x.
      if (o.PoolTemplate() == remains_template && o.GetTransform().Position().x == body->GetTransform().Position().x) {
        remains = &o;
      }
    });
    ASSERT_NE(remains, nullptr);
    const Color body_colour = body->GetComponent<PlayerStat>()->GetBodySprite()->GetColor();
    EXPECT_EQ(remains->GetComponent<SpriteRenderer>()->GetColor(), body_colour);
    body->GetTransform().SetPosition({5, 0, 0});
  }
  // The two bodies must differ in colour, or the loop above would also pass with one fixed colour
  // for all remains.
  EXPECT_NE(bodies[0]->GetComponent<PlayerStat>()->GetBodySprite()->GetColor(),
            bodies[1]->GetComponent<PlayerStat>()->GetBodySprite()->GetColor());
}

}  // namespace
}  // namespace zr
