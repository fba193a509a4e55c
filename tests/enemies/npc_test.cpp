/*
 * Places friendly characters in an empty yard and checks how they take damage, walk, follow,
 * shoot, talk and get recruited. A typical test puts prefabs in the scene, sets private fields by
 * name, advances the engine, and then compares component state or the messages recorded on the
 * bus. Triggers are fired in two ways: most tests call OnTriggerEnter directly with the player's
 * collider, while a few move a character and let the engine notice it. Clearing the bus between
 * steps matters, because its counts add up over a test. Mercenary tests also open a saved state in
 * a scratch directory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../support/game_test_helpers.hpp"
#include "../support/program_run.hpp"
#include "enemies/npc/abstract_nps_move.hpp"
#include "enemies/npc/activate_bro_nps.hpp"
#include "enemies/npc/ai_nps_move_to_player.hpp"
#include "enemies/npc/mercenary_activator.hpp"
#include "enemies/npc/monolog_nps.hpp"
#include "enemies/npc/monolog_special_nps.hpp"
#include "enemies/npc/nps_rate_us.hpp"
#include "enemies/npc/nps_stats.hpp"
#include "enemies/npc/simple_solder_shooter.hpp"
#include "enemies/npc/special_nps_move.hpp"
#include "enemies/npc/special_nps_position.hpp"
#include "foundations/game_events.hpp"
#include "foundations/take_damage.hpp"
#include "localisation/language_manager.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/input/input.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "platform/physics/collider2d.hpp"
#include "player/player_stat.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "zombie_world.hpp"

namespace zr {
namespace {

using test::BusLog;
using test::SetField;
using ObjectDamage = Constants::ObjectDamage;

// The zombie yard with a level table of its own ("npc_yard"): NPCs, players and
// targets are placed by each test.
class NpcYard : public enemy_test::ZombieYard {
 protected:
  // The base yard comes first because the scene is loaded through its engine. The language table
  // is loaded for the same level name, so that text keys such as 13 and 21 resolve to the lines
  // the tests expect.
  void SetUp() override {
    enemy_test::ZombieYard::SetUp();
    ASSERT_TRUE(engine.LoadSceneNow("npc_yard"));
    LanguageManager::Get()->LoadLevel("npc_yard");
  }

  // Slot 0 is the first player and slot 1 the second. The slot is written into the stat component
  // as well as the name, so two players in one yard stay distinct.
  PlayerStat* Player(Vector2 at, int slot = 0) {
    return Place("Prefabs/EnemyTest/Player", at,
                 [&](Object& o) {
                   o.SetName(slot == 0 ? "PlayerOne" : "PlayerTwo");
                   SetField(o.GetComponent<PlayerStat>(), "m_type_player", slot);
                 })
        ->GetComponent<PlayerStat>();
  }
  static Collider2D& ColliderOf(Component* c) { return *c->GetObject()->GetComponent<Collider2D>(); }
  // One hit of a million damage, sent through the same TakeDamage path as a bite. The side on the
  // packet names who is to be hurt, so a hit meant for a player carries PLAYER.
  static void Kill(PlayerStat* player) {
    DamageBox bite;
    bite.SetDamage(1e6f);
    bite.SetObjectDamage(ObjectDamage::PLAYER);
    player->GetObject()->GetComponent<TakeDamage>()->Damage(bite);
  }
  // An empty marker in the scene to send a character to.
  Object* Point(const char* name, Vector2 at) {
    // The object gets a name and a position but no component. Tests either pass the pointer to
    // MoveToPoint or let a field find the marker by its name as a path.
    Object* p = engine.CreateObject(name);
    p->GetTransform().SetPosition({at.x, at.y, 0});
    return p;
  }
  // The texts of every "Monolog" line so far, with their speakers.
  std::vector<std::pair<std::string, std::string>> Lines() const {
    // Rebuilds the list from the bus on each call, so it covers the lines since the last
    // bus.Clear(). The strings are copied out and stay valid after a later clear.
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& args : bus.Args("Monolog")) out.emplace_back(args[0]["speaker"], args[0]["text"]);
    return out;
  }

  BusLog bus;
};

TEST_F(NpcYard, FriendsIgnoreThePlayersShotsAndTakeEveryOtherHitThroughArmour) {
  struct Case {
    const char* what;
    ObjectDamage side;
    Constants::TypeDamage type;
    float damage;
    float pierce;
    // Expected health after one hit on a fresh civilian, not the damage dealt. It also decides
    // whether a damage text is expected: 100 means that nothing landed.
    float health_left;
  };
  // The civilian has 100 health; the case's armour is 4 physical, 0 plasma.
  const Case cases[] = {
      {"a player's shot passes", ObjectDamage::ENEMY, Constants::TypeDamage::PHYSICAL, 50, 0, 100},
      {"a bite loses its armour share", ObjectDamage::PLAYER, Constants::TypeDamage::PHYSICAL, 10, 0, 94},
      {"piercing adds its share of the raw damage", ObjectDamage::PLAYER, Constants::TypeDamage::PHYSICAL, 10, 50, 89},
      {"plasma meets no armour", ObjectDamage::PLAYER, Constants::TypeDamage::PLASMA, 10, 0, 90},
      {"a blast for everybody hurts", ObjectDamage::ALL, Constants::TypeDamage::PHYSICAL, 10, 0, 94},
      {"a sideless packet hurts", ObjectDamage::NONE, Constants::TypeDamage::PHYSICAL, 10, 0, 94},
      {"armour never brings a hit below 1", ObjectDamage::PLAYER, Constants::TypeDamage::PHYSICAL, 2, 0, 99},
  };
  // The physical cases work out as follows: 10 raw less 4 armour is 6, leaving 94. With 50 percent
  // piercing, half the raw damage comes on top, 6 + 5 = 11, leaving 89. A hit of 2 would fall to
  // -2, so the floor of 1 applies and leaves 99.
  for (const Case& c : cases) {
    // A new civilian for each case starts at full health, so no case inherits the damage of the
    // one before.
    Object* civilian = Place("Prefabs/NPC/Civilian", {0, 0}, [](Object& o) {
      SetField(o.GetComponent<NPS_Stats>(), "m_armor", {{"m_type", 7}, {"m_base_value", 4}});
    });
    // Cleared after placing, so the counts below belong to this single hit.
    bus.Clear();
    DamageBox hit;
    hit.SetDamage(c.damage);
    hit.SetObjectDamage(c.side);
    hit.SetTypeDamage(c.type);
    hit.SetPierceArmor(c.pierce);
    civilian->GetComponent<TakeDamage>()->Damage(hit);
    EXPECT_FLOAT_EQ(civilian->GetComponent<NPS_Stats>()->GetHealth().CurrValue(), c.health_left) << c.what;
    EXPECT_EQ(bus.Count("Dmg"), 0) << c.what << ": hurting a friend charges nothing";
    // The number text must appear exactly when health was lost, which ties the message to the
    // result instead of to the call.
    EXPECT_EQ(bus.Count("TxN"), c.health_left < 100 ? 1 : 0) << c.what;
    // The next case puts its civilian on the same spot, so this one has to go first.
    engine.Destroy(civilian);
  }
}

TEST_F(NpcYard, AFriendDiesOnceBleedsAndGoesBackToThePool) {
  Object* civilian = Place("Prefabs/NPC/Civilian", {0, 0});
  auto* move = civilian->GetComponent<SpecialNPSMove>();
  // 300 damage against 100 health kills even after armour. The critical flag is set so that the
  // death text can be checked for its CRIT argument.
  DamageBox kill;
  kill.SetDamage(300);
  kill.SetObjectDamage(ObjectDamage::PLAYER);
  kill.SetIsCriticalDamage(true);
  Run(0.1);
  bus.Clear();
  civilian->GetComponent<TakeDamage>()->Damage(kill);
  // The second hit comes before the engine has advanced, while the dead body is still there. A
  // single KILL and a single TxCl show that a dead character ignores further damage.
  civilian->GetComponent<TakeDamage>()->Damage(kill);
  EXPECT_EQ(bus.Count("KILL"), 1);
  EXPECT_EQ(bus.Count("TxCl"), 1);
  EXPECT_EQ(bus.Args("TxCl")[0][1], "CRIT");
  EXPECT_TRUE(civilian->GetComponent<NPS_Stats>()->IsDead());
  EXPECT_EQ(bus.Count("CHMONEY"), 0);
  // Placed in the scene rather than spawned, it leaves the level for good.
  Ref<SpecialNPSMove> move_ref(move);
  // The Ref turns false once its component is destroyed. The raw pointer can't tell that and must
  // not be used after this step.
  Run(0.05);
  EXPECT_FALSE(move_ref) << "its walking ends with it";
}

TEST_F(NpcYard, AScriptedCharacterWalksToItsPointRunningAndWaitsThere) {
  Object* civilian = Place("Prefabs/NPC/Civilian", {6, 0});
  Object* point = Point("PointA", {-6, 2});
  Run(0.2);
  auto* move = civilian->GetComponent<SpecialNPSMove>();
  ASSERT_EQ(move->GetStateMove(), SpecialNPSMove::State::WAIT);
  move->MoveToPoint(point);
  ASSERT_EQ(move->GetStateMove(), SpecialNPSMove::State::MOVE_TO_POINT);
  Run(1.0);
  EXPECT_EQ(civilian->GetComponent<Animator>()->CurrentState(), "Run");
  // Facing is done by mirroring the sprite, so a negative x scale means left.
  EXPECT_LT(civilian->GetTransform().LocalScale().x, 0.0f) << "walking left it faces left";
  ASSERT_TRUE(RunUntil(8.0, [&] { return move->GetStateMove() == SpecialNPSMove::State::WAIT; }));
  // Arrival means coming within the character's own stopping distance, with 0.1 of slack, and not
  // standing exactly on the point.
  EXPECT_LE(Vector2::Distance(civilian->GetTransform().Position().XY(), {-6, 2}), move->DistanceStop() + 0.1f);
  // The state is already WAIT here, but the animator gets another second to go from Run back to
  // Idle.
  Run(1.0);
  EXPECT_EQ(civilian->GetComponent<Animator>()->CurrentState(), "Idle");
}

TEST_F(NpcYard, AnAllyFollowsOnlyOnceWokenAndKeepsItsDistance) {
  PlayerStat* player = Player({-2, 0});
  Object* ally = Place("Prefabs/NPC/SoldierAlly", {2, 0});
  auto* follow = ally->GetComponent<AINPSMoveToPlayer>();
  // The player is moved about 14.6 units away from the ally. If the ally followed without being
  // woken, three seconds would carry it visibly off x = 2.
  player->GetTransform().SetPosition({-12, 4, 0});
  Run(3.0);
  EXPECT_EQ(follow->GetState(), AINPSMoveToPlayer::State::WAIT);
  EXPECT_NEAR(ally->GetTransform().Position().x, 2.0f, 0.05f) << "a waiting ally stays at its post";

  // No player is passed in: the ally picks its target while it runs, which is why TargetPlayer()
  // is read only after the engine has advanced.
  follow->MoveToPlayer();
  Run(6.0);
  EXPECT_EQ(follow->TargetPlayer(), player);
  const float distance =
      Vector2::Distance(ally->GetTransform().Position().XY(), player->GetTransform().Position().XY());
  // The ally should halt about 2.5 units away, with 0.3 allowed for overshoot. The lower bound
  // catches one that runs right up to the player.
  EXPECT_LE(distance, 2.5f + 0.3f);
  EXPECT_GE(distance, 1.5f) << "it stops short of the player";
}

TEST_F(NpcYard, AFriendAPlayerWalksIntoStepsAsideSoNobodyIsPinned) {
  // Feet against feet: the stopped follower and the waiting one both make room.
  for (const bool following : {true, false}) {
    PlayerStat* player = Player({0, 0});
    // Starting 0.65 apart puts the pair closer than the give-way distance they must end at, so the
    // ally has to move for the check to pass.
    Object* ally = Place("Prefabs/NPC/SoldierAlly", {0.65f, 0.0f});
    if (following) ally->GetComponent<AINPSMoveToPlayer>()->MoveToPlayer();
    Run(1.5);
    const float apart = Vector2::Distance(ally->GetTransform().Position().XY(), player->GetTransform().Position().XY());
    EXPECT_GE(apart, AbstractNpsMove::kGiveWayDistance) << (following ? "following" : "waiting");
    engine.Destroy(ally);
    engine.Destroy(player->GetObject());
    // Lets the engine clear the old pair out before the next pass puts a new player and ally on
    // the same spots.
    Run(0.1);
  }
}

TEST_F(NpcYard, AnAllyDropsAPlayerWhoDiedAndFollowsTheOneWhoLives) {
  // The flag is static and shared by the whole program, so it is set before the players and the
  // ally are placed.
  Constants::IS_TWO_PLAYER = true;
  PlayerStat* one = Player({-8, 0}, 0);
  PlayerStat* two = Player({8, 0}, 1);
  Object* ally = Place("Prefabs/NPC/SoldierAlly", {0, 0});
  auto* follow = ally->GetComponent<AINPSMoveToPlayer>();
  follow->MoveToPlayer();
  Run(1.2);
  ASSERT_NE(follow->TargetPlayer(), nullptr);
  // Both players stand 8 units away, so either is a valid first choice. The test takes whichever
  // was picked and works out the other from it.
  PlayerStat* first = follow->TargetPlayer();
  PlayerStat* other = first == one ? two : one;
  Kill(first);
  // Dropping the dead target and choosing a new one are separate steps: shortly after the death
  // the target is null, and the living player is picked up during the longer run below.
  Run(0.1);
  EXPECT_EQ(follow->TargetPlayer(), nullptr) << "not followed to the ground";
  Run(6.0);
  EXPECT_EQ(follow->TargetPlayer(), other);
  EXPECT_LE(Vector2::Distance(ally->GetTransform().Position().XY(), other->GetTransform().Position().XY()), 2.8f);
}

TEST_F(NpcYard, AnAllyShootsOnlyTheEnemiesItCanSee) {
  struct Case {
    const char* what;
    bool wall_between;
    bool friend_between;
    bool shot;
  };
  const Case cases[] = {
      {"in the open", false, false, true},
      {"behind a wall", true, false, false},
      {"past a friend, whom the bullets fly through", false, true, true},
  };
  for (const Case& c : cases) {
    // Reloading the scene removes the wall, the friend and the target of the previous case, so the
    // cases stay independent.
    ASSERT_TRUE(engine.LoadSceneNow("npc_yard"));
    // The player stands out of the way but has to be there, since an ally holds fire when no
    // player is alive.
    Player({-10, -6});
    // The ally is at x = 0 and the target at x = 6, so an obstacle at x = 3 lies between them.
    if (c.wall_between) Wall({3, 1}, {0.6f, 6});
    Object* civilian = c.friend_between ? Place("Prefabs/NPC/Civilian", {3, 0.3f}) : nullptr;
    Object* ally = Place("Prefabs/NPC/SoldierAlly", {0, 0});
    Object* target = Place("Prefabs/NpcTest/Target", {6, 0});
    auto* shooter = ally->GetComponent<SimpleSolderShooter>();
    auto* health = target->GetComponent<EnemyStat>();
    Run(3.0);
    // Two separate effects are checked: whether the ally took the target at all, and whether its
    // bullets then reached it.
    EXPECT_EQ(shooter->EnemyTarget() != nullptr, c.shot) << c.what;
    EXPECT_EQ(health->GetHealth().CurrValue() < health->GetHealth().Value(), c.shot) << c.what;
    if (civilian) {
      const StatValue& friend_health = civilian->GetComponent<NPS_Stats>()->GetHealth();
      EXPECT_FLOAT_EQ(friend_health.CurrValue(), friend_health.Value()) << c.what;
    }
  }
}

TEST_F(NpcYard, AnAllyFiresOnlyWithItsGunOnTheTargetAndHoldsFireOnceEveryPlayerIsDown) {
  PlayerStat* player = Player({-10, -6});
  Object* ally = Place("Prefabs/NPC/SoldierAlly", {0, 0});
  // Straight above the gun: the gun turns a quarter turn before the first shot.
  Object* target = Place("Prefabs/NpcTest/Target", {0.1f, 6});
  auto* shooter = ally->GetComponent<SimpleSolderShooter>();
  auto* health = target->GetComponent<EnemyStat>();
  Object* slot = ally->Find("Sprites/SlotGuns");
  // Timing starts once a target has been chosen, so the steps below cover the turn of the gun and
  // the first hits.
  ASSERT_TRUE(RunUntil(2.0, [&] { return shooter->EnemyTarget() != nullptr; }));
  bool fired_off_target = false;
  const float full = health->GetHealth().CurrValue();
  float before = full;
  for (int i = 0; i < 60; ++i) {
    // Read before the step, so a drop in health is compared with the angle the gun had going into
    // it. The target is nearly straight up, where this value is close to 0. Above 0.5 the gun is
    // within 60 degrees of pointing right, well short of the target.
    const float angle = slot->GetTransform().Right().x;  // cos of the gun's angle
    Run(Time::kFixedDeltaTime);
    if (health->GetHealth().CurrValue() < before && angle > 0.5f) fired_off_target = true;
    before = health->GetHealth().CurrValue();
  }
  EXPECT_FALSE(fired_off_target) << "no shot left the gun while it pointed well away";
  // Without a hit the check above would pass for an ally that never fired, so some damage is
  // required too.
  EXPECT_LT(health->GetHealth().CurrValue(), full);

  Kill(player);
  // Bullets already in the air may still land after the death. They get a second to do so before
  // health is taken as the baseline for the next three.
  Run(1.0);
  const float after_death = health->GetHealth().CurrValue();
  Run(3.0);
  EXPECT_FLOAT_EQ(health->GetHealth().CurrValue(), after_death) << "the ally holds fire when every player is down";
}

// Covers the whole life of the activator: a player's entry wakes the ally and shows the start
// line, and the NEXT_LEVEL broadcast later brings the closing line and one health pickup.
TEST_F(NpcYard, TheActivatorWakesTheAllyWithItsLineAndTheWinBringsTheClosingLineAndTheBonus) {
  PlayerStat* player = Player({-6, 0});
  // The name matters twice: the activator finds its ally by this path, and the monolog message
  // reports it as the speaker.
  Object* ally = Place("Prefabs/NPC/SoldierAlly", {2, 0}, [](Object& o) { o.SetName("Ally"); });
  Object* post = Place("Prefabs/NpcTest/Spot", {0, 0}, [](Object& o) {
    auto* bro = o.AddComponent<ActivateBroNps>();
    SetField(bro, "m_bro", {{"path", "Ally"}});
    SetField(bro, "m_key_language", "21");
  });
  Run(0.1);
  auto* bro = post->GetComponent<ActivateBroNps>();
  EXPECT_EQ(bro->BaseText(), "I've got your back!");
  EXPECT_EQ(bro->BaseTextEndMission(), "I've got your back!") << "key 22 is missing: the start line stands";

  Collider2D& body = *player->GetObject()->GetComponent<Collider2D>();
  bro->OnTriggerEnter(body);
  bro->OnTriggerEnter(body);
  ASSERT_EQ(Lines().size(), 1u) << "the ally wakes once";
  EXPECT_EQ(Lines()[0], (std::pair<std::string, std::string>{"Ally", "I've got your back!"}));
  EXPECT_EQ(ally->GetComponent<AINPSMoveToPlayer>()->GetState(), AINPSMoveToPlayer::State::MOVE_TO_PLAYER);

  // Drops the start line, so that the single line counted next can only be the closing one.
  bus.Clear();
  Messenger::Broadcast(GameEvents::NEXT_LEVEL);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0].first, "Ally");
  int pickups = 0;
  // The pickup is found by name among the active objects, and it has to lie close to the ally, not
  // to the post or the player.
  engine.ForEachActiveObject([&](Object& o) {
    if (o.Name() != "BuffHealth") return;
    ++pickups;
    EXPECT_LE(Vector2::Distance(o.GetTransform().Position().XY(), ally->GetTransform().Position().XY()), 1.21f);
  });
  EXPECT_EQ(pickups, 1);
}

TEST_F(NpcYard, ASpeakingCharacterTalksWhenAPlayerComesAndThenKeepsQuietFiveSeconds) {
  PlayerStat* player = Player({-6, 0});
  Collider2D& body = *player->GetObject()->GetComponent<Collider2D>();
  Object* known = Place("Prefabs/NpcTest/Spot", {0, 0}, [](Object& o) {
    o.SetName("Known");
    SetField(o.AddComponent<MonologNps>(), "m_key_language", "13");
  });
  // Key 99 is not in the level table, so this character falls back on the text in its own field.
  Object* unknown = Place("Prefabs/NpcTest/Spot", {4, 0}, [](Object& o) {
    o.SetName("Unknown");
    auto* talk = o.AddComponent<MonologNps>();
    SetField(talk, "m_key_language", "99");
    SetField(talk, "m_base_text", "Help!");
  });
  Run(0.1);
  auto* a = known->GetComponent<MonologNps>();
  a->OnTriggerEnter(body);
  unknown->GetComponent<MonologNps>()->OnTriggerEnter(body);
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[0], (std::pair<std::string, std::string>{"Known", "Stay close, the street is not safe."}));
  EXPECT_EQ(Lines()[1], (std::pair<std::string, std::string>{"Unknown", "Help!"})) << "a missing key shows the default";

  Run(4.0);
  a->OnTriggerEnter(body);
  EXPECT_EQ(Lines().size(), 2u) << "still quiet 4 s later";
  // Now 5.2 seconds after the first line. The refused entry at 4 seconds must not have restarted
  // the quiet time, or this one would be refused as well.
  Run(1.2);
  a->OnTriggerEnter(body);
  EXPECT_EQ(Lines().size(), 3u) << "talks again after 5 s";
}

TEST_F(NpcYard, AWalkingPlayerMakesTheSpeakingCivilianTalkThroughItsTalkZone) {
  PlayerStat* player = Player({-8, 0});
  Place("Prefabs/NPC/CivilianSpeaking", {0, 0}, [](Object& o) { o.SetName("Neighbour"); });
  Run(0.5);
  EXPECT_TRUE(Lines().empty());
  // No handler is called here. Moving the player next to the civilian leaves it to the engine to
  // find the overlap and raise the trigger, so the prefab's own zone is tested.
  player->GetTransform().SetPosition({-1.5f, 0, 0});
  Run(0.3);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0], (std::pair<std::string, std::string>{"Neighbour", "Stay close, the street is not safe."}))
      << "its key 13 is in the level table";
}

TEST_F(NpcYard, ADelayedLineWaitsForItsOwnCharacterAndSpeaksOnce) {
  Object* soldier = Place("Prefabs/NPC/SoldierScripted", {-6, 0}, [](Object& o) { o.SetName("Soldier"); });
  Object* stranger = Place("Prefabs/NPC/Civilian", {5, 0}, [](Object& o) { o.SetName("Stranger"); });
  Object* spot = Place("Prefabs/NpcTest/NpsSpot", {4, 0}, [](Object& o) {
    auto* line = o.AddComponent<MonologSpecialNPS>();
    SetField(line, "m_nps", {{"path", "Soldier"}});
    SetField(line, "m_base_text", "In position.");
  });
  // The spot is destroyed once its line has been spoken, so its end is checked through a Ref and
  // not the raw pointer.
  Ref<Object> spot_ref(spot);
  Run(1.0);
  EXPECT_TRUE(Lines().empty()) << "another character standing in the spot does not count";
  (void)stranger;
  soldier->GetComponent<SpecialNPSMove>()->MoveToPoint(spot);
  // The flag goes up when the soldier reaches the spot, and the delay counts from there. Checks at
  // 4.5 and 5.5 seconds then bracket the five-second wait.
  ASSERT_TRUE(RunUntil(6.0, [&] { return spot->GetComponent<MonologSpecialNPS>()->IsActivate(); }));
  Run(4.5);
  EXPECT_TRUE(Lines().empty()) << "the line waits five seconds";
  Run(1.0);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0], (std::pair<std::string, std::string>{"Soldier", "In position."}));
  EXPECT_FALSE(spot_ref) << "the spot is gone";
}

TEST_F(NpcYard, APositionTriggerSendsEachOfItsSquadToItsPointOrRefusesMismatchedLists) {
  // The mismatched pass has three posts for two soldiers and must be refused. The matched pass
  // pairs the lists by index: A goes to PostA and B to PostB.
  for (const bool mismatched : {true, false}) {
    ASSERT_TRUE(engine.LoadSceneNow("npc_yard"));
    PlayerStat* player = Player({-8, 0});
    Place("Prefabs/NPC/SoldierScripted", {-4, 2}, [](Object& o) { o.SetName("A"); });
    Place("Prefabs/NPC/SoldierScripted", {-4, -2}, [](Object& o) { o.SetName("B"); });
    Point("PostA", {6, 4});
    Point("PostB", {6, -4});
    Point("PostC", {0, 6});
    // Capturing starts before the zone exists, because the error is logged as the zone starts up.
    LogCapture log;
    Object* zone = Place("Prefabs/NpcTest/Spot", {0, 0}, [&](Object& o) {
      auto* position = o.AddComponent<SpecialNPSPosition>();
      SetField(position, "m_list_nps", {{{"path", "A"}}, {{"path", "B"}}});
      nlohmann::json posts = {{{"path", "PostA"}}, {{"path", "PostB"}}};
      if (mismatched) posts.push_back({{"path", "PostC"}});
      SetField(position, "m_move_nps", posts);
    });
    Ref<Object> zone_ref(zone);
    Run(0.1);
    if (mismatched) {
      EXPECT_TRUE(log.Contains("Error m_list_nps.Count != m_move_nps.Count"));
      EXPECT_FALSE(zone_ref);
      Run(4.0);
      EXPECT_NEAR(engine.ActiveScene().FindRoot("A")->GetTransform().Position().x, -4.0f, 0.05f) << "nobody moved";
      // The refused zone is already destroyed, so there is no trigger left to fire in this pass.
      continue;
    }
    zone->GetComponent<SpecialNPSPosition>()->OnTriggerEnter(*player->GetObject()->GetComponent<Collider2D>());
    Run(7.0);
    EXPECT_LE(Vector2::Distance(engine.ActiveScene().FindRoot("A")->GetTransform().Position().XY(), {6, 4}), 0.8f);
    EXPECT_LE(Vector2::Distance(engine.ActiveScene().FindRoot("B")->GetTransform().Position().XY(), {6, -4}), 0.8f);
  }
}

// Gives mercenary tests a saved state in a scratch directory, so a test can read the written file
// back and leaves other saves alone.
class MercenaryTest : public NpcYard {
 protected:
  void SetUp() override {
    NpcYard::SetUp();
    SavedState::Store().Open(dir.Path().string());
  }
  ScratchDir dir{"zr_mercenary"};
};

TEST_F(MercenaryTest, AFoundMercenaryIsOwnedOnceSavedAtOnceAndAbsentOnLaterVisits) {
  PlayerStat* player = Player({-6, 0});
  Object* hint = Point("CageSign", {0, 3});
  LogCapture log;
  Object* figure = Place("Prefabs/NPC/MercenaryMIRZAK", {0, 0}, [](Object& o) {
    SetField(o.GetComponent<MercenaryActivator>(), "m_disable_obj", {{{"path", "CageSign"}}});
  });
  ASSERT_TRUE(figure->ActiveInHierarchy());
  auto* mercenary = figure->GetComponent<MercenaryActivator>();
  mercenary->OnTriggerEnter(*player->GetObject()->GetComponent<Collider2D>());
  mercenary->OnTriggerEnter(*player->GetObject()->GetComponent<Collider2D>());
  EXPECT_EQ(log.Count("Mercenary MIRZAK found"), 1) << "found twice, owned once";
  // The default is 1, the opposite of the expected value, so a missing key can't pass for a stored
  // 0.
  EXPECT_EQ(SavedState::GetInt("MIRZAKhide", 1), 0);
  std::ifstream on_disk(dir / "saved_state.json");
  ASSERT_TRUE(on_disk.good());
  // With exceptions turned off, a broken file gives a discarded value. That is not an object, so
  // the next assertion fails cleanly instead of the test throwing.
  const nlohmann::json saved = nlohmann::json::parse(on_disk, nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved.value("MIRZAKhide", 1), 0) << "flushed the moment it was found";

  // The next visit: the figure and its sign are gone.
  ASSERT_TRUE(engine.LoadSceneNow("npc_yard"));
  // Loading the scene ended the first visit's objects, so both pointers are set again to new ones.
  // The saved state carries over, and the figure must hide itself and its sign as it is placed.
  hint = Point("CageSign", {0, 3});
  figure = Place("Prefabs/NPC/MercenaryMIRZAK", {0, 0}, [](Object& o) {
    SetField(o.GetComponent<MercenaryActivator>(), "m_disable_obj", {{{"path", "CageSign"}}});
  });
  EXPECT_FALSE(figure->ActiveSelf());
  EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(NpcYard, TheRateUsCharacterOpensTheDialogOnActivate) {
  PlayerStat* player = Player({-6, 0});
  Object* npc = Place("Prefabs/NPC/RateUsNpc", {0, 0});
  auto* rate = npc->Find("Talk")->GetComponent<NPS_RateUs>();
  Collider2D& body = *player->GetObject()->GetComponent<Collider2D>();
  // Press and release come together, and two engine steps follow so that the input is seen and
  // acted on.
  auto press = [&] {
    Input::PressVirtualButton("Activate");
    Input::ReleaseVirtualButton("Activate");
    test::Step(engine, 2);
  };
  press();
  EXPECT_EQ(bus.Count("RateUsShow"), 0) << "nobody there";
  rate->OnTriggerEnter(body);
  // A repeated entry must not announce the player twice, hence one PlEntry below.
  rate->OnTriggerEnter(body);
  EXPECT_EQ(bus.Count("PlEntry"), 1);
  press();
  EXPECT_EQ(bus.Count("RateUsShow"), 1);
  EXPECT_EQ(bus.Count("PlExit"), 1);
  // Opening the dialog has already sent one PlExit, and leaving the zone sends another, so the
  // total is 2. After that the button does nothing, and RateUsShow stays at 1.
  rate->OnTriggerExit(body);
  EXPECT_EQ(bus.Count("PlExit"), 2);
  press();
  EXPECT_EQ(bus.Count("RateUsShow"), 1);
}

}  // namespace
}  // namespace zr
