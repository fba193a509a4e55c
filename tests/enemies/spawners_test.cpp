/*
 * Checks the spawners that release zombies when a player enters their zone: timed hordes,
 * immediate groups, single sleeping enemies and repeating waves. The fixture builds a zone from a
 * class name and a set of field values, then moves the player into it and advances the engine.
 * Results are read in two ways: Spawned() looks in the level's enemy container, while
 * ZombiesInPlay() searches the whole scene, which waves need because their packs may be put
 * elsewhere. Distances for waves are measured from (5, 0), where the player lands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../support/game_test_helpers.hpp"
#include "enemies/ai/ai_zombie.hpp"
#include "enemies/create_zombies_immediately.hpp"
#include "enemies/enemy_creator.hpp"
#include "enemies/enemy_spawn_setup.hpp"
#include "enemies/horde_waves.hpp"
#include "enemies/trap_horde_zombies.hpp"
#include "foundations/constants.hpp"
#include "foundations/game_events.hpp"
#include "level/goals/target_kill_all_enemy.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/time.hpp"
#include "platform/data/class_registry.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/physics/box_collider2d.hpp"
#include "player/player_stat.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "shared/progress/target_level.hpp"
#include "zombie_world.hpp"

namespace zr {
namespace {

// Spawners in the yard, fired by a player walking into their zones.
class Spawners : public enemy_test::ZombieYard {
 protected:
  // Also called by tests that loop over cases: after Reload() it builds the yard again and points
  // player at a new object. The player starts 20 units from the zone, well outside it.
  void SetUp() override {
    ZombieYard::SetUp();
    player = Place("Prefabs/EnemyTest/Player", {-15, 0});
    Run(0.1);
  }
  // A trigger zone at (5, 0) with spawn points (children) at the given offsets.
  Object* Zone(const char* spawner, nlohmann::json fields, std::vector<Vector2> points, const char* child = nullptr) {
    Object* zone = engine.CreateObject("Zone");
    // The zone stays inactive while its points, child, fields and collider are added, so that the
    // spawner doesn't start with half its setup. SetActive(true) at the end starts it complete.
    zone->SetActive(false);
    zone->SetLayer(3);  // "Trigger": only players touch it
    zone->GetTransform().SetPosition({5, 0, 0});
    for (std::size_t i = 0; i < points.size(); ++i) {
      Object* p = engine.CreateObject("Point" + std::to_string(i), zone);
      p->GetTransform().SetLocalPosition({points[i].x, points[i].y, 0});
    }
    if (child) {
      CloneMap map;
      zone->AddChild(CloneTree(*Resources::LoadTemplate(child), map))->GetTransform().SetLocalPosition({4, 0, 0});
    }
    // The component is made by class name through the registry, and each JSON key is the name of
    // the private field it sets. One helper can so build any registered spawner.
    Component* c = zone->AddComponent(ClassRegistry::Find(spawner)->make_component());
    for (auto it = fields.begin(); it != fields.end(); ++it) test::SetField(c, it.key().c_str(), it.value());
    auto* box = zone->AddComponent<BoxCollider2D>();
    // Two by two around (5, 0), so the player's landing point is the middle of the trigger.
    box->SetSize({2, 2});
    test::SetField(box, "m_is_trigger", true);
    zone->SetActive(true);
    return zone;
  }
  void WalkIn() { player->GetTransform().SetPosition({5, 0, 0}); }
  Object* Container() { return TargetLevel::GetTargetLevel()->GetEnemyTransform(); }
  // Counts direct children of the container that are active and have a zombie AI. An enemy still
  // asleep inside its creator is left out.
  std::vector<Object*> Spawned() {
    std::vector<Object*> out;
    for (Object* o : Container()->Children()) {
      if (o->ActiveInHierarchy() && o->GetComponent<AIZombie>()) out.push_back(o);
    }
    return out;
  }

  Object* player = nullptr;
};

TEST_F(Spawners, AHordeOfFiveReleasesOneEveryThreeTenthsAfterASecond) {
  Object* zone = Zone("TrapHordeZombies", {{"m_enemys", {{{"template", "Prefabs/Enemies/Walker"}}}}}, {{0, 3}});
  double triggered = -1.0;
  zone->GetComponent<TrapHordeZombies>()->OnActivate.Add(this,
                                                         std::function<void()>([&] { triggered = Time::GameTime(); }));
  WalkIn();
  std::vector<double> released;
  for (int frame = 0; frame < 200; ++frame) {
    // Time moves one tick at a time so that each release can be dated. The loop below adds one
    // entry per new zombie, so two released in the same tick would both be recorded.
    engine.Tick(Time::kFixedDeltaTime);
    while (Spawned().size() > released.size()) released.push_back(Time::GameTime() - triggered);
  }
  ASSERT_GE(triggered, 0.0);
  ASSERT_EQ(released.size(), 5u);
  // One second of delay, then 0.3 between releases: the fifth comes at 1.0 + 4 x 0.3 = 2.2. One
  // tick of error is allowed, since releases fall on tick boundaries.
  const double expected[] = {1.0, 1.3, 1.6, 1.9, 2.2};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(released[i], expected[i], Time::kFixedDeltaTime + 1e-6) << i;
  EXPECT_EQ(zone->GetComponent<TrapHordeZombies>(), nullptr);  // fired once, then gone
}

TEST_F(Spawners, HordeCountsAreClampedAndAFractionCountsUp) {
  struct Case {
    float count;
    std::size_t released;
  };
  // A fraction rounds up, 2.5 to 3. A negative count is raised to one, while zero stays zero and
  // releases nobody.
  for (const Case c : {Case{2.5f, 3}, Case{-4, 1}, Case{0, 0}}) {
    Reload();
    SetUp();
    Zone("TrapHordeZombies",
         {{"m_enemys", {{{"template", "Prefabs/Enemies/Runner"}}}},
          {"m_count_zombie_spawn", c.count},
          {"m_timer_spawn", 0.1}},
         {{0, 3}});
    WalkIn();
    Run(3.0);
    EXPECT_EQ(Spawned().size(), c.released) << c.count;
  }
}

TEST_F(Spawners, ASecondPlayerMakesEveryHordeBigger) {
  struct Case {
    bool two_players;
    float count;
    std::size_t released;
  };
  // 4 x 1.75 = 7; 2.5 x 1.75 = 4.375 counts up to five.
  for (const Case c : {Case{false, 4, 4}, Case{true, 4, 7}, Case{true, 2.5f, 5}, Case{true, 80, 100}}) {
    Reload();
    SetUp();
    // Set after SetUp() and before the zone is built, so the horde is sized for the right number
    // of players.
    Constants::IS_TWO_PLAYER = c.two_players;
    Zone("TrapHordeZombies",
         {{"m_enemys", {{{"template", "Prefabs/Enemies/Runner"}}}},
          {"m_count_zombie_spawn", c.count},
          {"m_timer_spawn", 0.05}},
         {{0, 3}});
    WalkIn();
    // The largest case asks for 80 x 1.75 = 140 and is capped at 100. At 0.05 seconds apart those
    // take about 5 seconds, so 7 leaves room for the starting delay too.
    Run(7.0);
    EXPECT_EQ(Spawned().size(), c.released) << c.two_players << " " << c.count;
  }
}

TEST_F(Spawners, ImmediateSpawnsGoRoundThePointsInOrderAndAttack) {
  Zone("CreateZombiesImmediately",
       {{"m_enemys", nlohmann::json::array({{{"template", "Prefabs/Enemies/Walker"}},
                                            {{"template", "Prefabs/Enemies/Runner"}},
                                            {{"template", "Prefabs/Enemies/Walker"}},
                                            {{"template", "Prefabs/Enemies/Runner"}},
                                            {{"template", "Prefabs/Enemies/Walker"}}})},
        {"m_health", 300}},
       {{0, 4}, {0, -4}});
  WalkIn();
  Run(0.05);
  const std::vector<Object*> spawned = Spawned();
  ASSERT_EQ(spawned.size(), 5u);
  // Five enemies over two points alternate between them, and the container keeps them in spawn
  // order. The slack of 0.3 covers the steps they take in the short run before the check.
  const float ys[] = {4, -4, 4, -4, 4};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(spawned[i]->GetTransform().Position().y, ys[i], 0.3f) << i;
    EXPECT_EQ(spawned[i]->GetComponent<AIZombie>()->GetStateAI(), AIZombie::StateAI::ATTACK_PLAYER) << i;
    EXPECT_FLOAT_EQ(spawned[i]->GetComponent<EnemyStat>()->GetHealth().CurrValue(), 300) << i;
  }
}

TEST_F(Spawners, ACreatorWaitsInTheContainerAndWakesItsEnemyOnce) {
  // The creator has no spawn points: its enemy is the child cloned from the template, which it
  // keeps asleep until the trigger.
  Object* creator = Zone("EnemyCreator", {{"m_is_attack_immediately", true}}, {}, "Prefabs/Enemies/Walker");
  Run(0.1);
  ASSERT_EQ(creator->Parent(), Container());
  Object* waiting = creator->GetComponent<EnemyCreator>()->Enemy();
  ASSERT_NE(waiting, nullptr);
  EXPECT_FALSE(waiting->ActiveInHierarchy());
  WalkIn();
  Run(0.1);
  EXPECT_TRUE(waiting->ActiveInHierarchy());
  // On waking, the enemy moves from the creator to the container, while the creator is switched
  // off and detached. The enemy must not be left under a parent that is inactive.
  EXPECT_EQ(waiting->Parent(), Container());
  EXPECT_FALSE(creator->ActiveSelf());
  EXPECT_EQ(creator->Parent(), nullptr);
  EXPECT_EQ(waiting->GetComponent<AIZombie>()->GetStateAI(), AIZombie::StateAI::ATTACK_PLAYER);
}

// Every walking zombie in play, wherever its spawner put it.
std::vector<Object*> ZombiesInPlay(Engine& engine) {
  std::vector<Object*> out;
  engine.ForEachActiveObject([&](Object& o) {
    if (o.GetComponent<AIZombie>()) out.push_back(&o);
  });
  return out;
}

TEST_F(Spawners, WavesComeFromBeyondTheViewInPacksWithAQuietStretchAndEndAfterTheirCount) {
  // Points 3 (too near), 13 (in reach) and about 16 (too far) from where the player stands.
  Zone("HordeWaves",
       {{"m_enemys", {{{"template", "Prefabs/Enemies/Walker"}}}},
        {"m_count_per_wave", 2},
        {"m_wave_interval", 3},
        {"m_waves_before_quiet", 2},
        {"m_quiet_seconds", 10},
        {"m_max_waves", 3},
        {"m_min_distance", 11},
        {"m_max_distance", 14}},
       {{2, 0}, {-13, 0}, {14, 8}});
  // Longer than the three-second interval, so a clock that ran before anyone entered the zone
  // would show up here.
  Run(5.0);
  EXPECT_TRUE(ZombiesInPlay(engine).empty()) << "nobody comes before a player sets out";
  WalkIn();
  std::vector<Object*> seen;
  // Advances the given time and returns how many different zombies have been seen since the start,
  // not how many came in this stretch. Each new one is checked for its origin on the tick it first
  // appears.
  auto count_at = [&](double seconds) {
    // Adding 0.5 before the cast rounds to the nearest tick, so a quotient just under a whole
    // number doesn't lose one.
    for (int i = 0; i < static_cast<int>(seconds / Time::kFixedDeltaTime + 0.5); ++i) {
      engine.Tick(Time::kFixedDeltaTime);
      for (Object* z : ZombiesInPlay(engine)) {
        if (std::find(seen.begin(), seen.end(), z) != seen.end()) continue;
        seen.push_back(z);
        // The only point in range is at offset -13 from the zone at x = 5, which puts it at x =
        // -8.
        EXPECT_LT(Vector2::Distance(z->GetTransform().Position().XY(), {-8, 0}), 1.0f) << "from the point in reach";
      }
    }
    return seen.size();
  };
  EXPECT_EQ(count_at(2.5), 0u) << "the first pack waits an interval";
  EXPECT_EQ(count_at(3.0), 2u);   // 5.5 s: one pack
  EXPECT_EQ(count_at(3.0), 4u);   // 8.5 s: two packs, then quiet
  EXPECT_EQ(count_at(8.0), 4u);   // 16.5 s: still quiet
  EXPECT_EQ(count_at(5.0), 6u);   // 21.5 s: the third and last pack
  EXPECT_EQ(count_at(20.0), 6u);  // its count is spent
  for (Object* z : seen) EXPECT_NE(z->Parent(), Container()) << "packs do not hold up the level's win";
}

TEST_F(Spawners, WavesGrowAndHoldTheLevelUntilTheLastPackIsOut) {
  // The goal sits on the container's parent and watches for an empty container. The arrow is its
  // child, so the test can see whether it is pointing at anyone.
  Object* goal = Container()->Parent();
  Object* arrow = engine.CreateObject("Arrow", goal);
  goal->AddComponent<TargetKillAllEnemy>();
  test::BusLog bus;
  Zone("HordeWaves",
       {{"m_enemys", {{{"template", "Prefabs/Enemies/Walker"}}}},
        {"m_count_per_wave", 1},
        {"m_count_growth", 1},
        {"m_timer_spawn", 0.1},
        {"m_wave_interval", 9},
        {"m_waves_before_quiet", 5},
        {"m_max_waves", 3},
        {"m_min_distance", 11},
        {"m_max_distance", 14},
        {"m_is_hold_level", true}},
       {{-13, 0}});
  WalkIn();
  // Every enemy in play is beaten at once: only the waves to come keep the level open.
  std::vector<std::size_t> packs;
  // Starting at -10 makes the first zombie count as coming after a long gap. That opens the first
  // pack before packs.back() is used.
  double last_spawn_at = -10.0, let_go_at = -1.0;
  for (int frame = 0; frame < static_cast<int>(45.0 / Time::kFixedDeltaTime) && bus.Count("NextLevel") == 0; ++frame) {
    engine.Tick(Time::kFixedDeltaTime);
    if (let_go_at < 0.0 && HordeWaves::ZonesHoldingLevel() == 0) let_go_at = Time::GameTime();
    if (Time::GameTime() > TargetKillAllEnemy::kFirstCheckSeconds + 1.0 && let_go_at < 0.0) {
      ASSERT_FALSE(arrow->ActiveSelf()) << "nobody to point at while only the waves hold the level";
    }
    for (Object* z : ZombiesInPlay(engine)) {
      // Zombies in a pack come 0.1 seconds apart and waves 9 seconds apart, so a gap of more than
      // 2 seconds marks a new pack.
      if (Time::GameTime() - last_spawn_at > 2.0) packs.push_back(0);
      ++packs.back();
      last_spawn_at = Time::GameTime();
      engine.Destroy(z);
    }
  }
  EXPECT_EQ(bus.Count("NextLevel"), 1);
  // The first pack has 1 and each later one grows by 1, giving 1, 2 and 3 before the limit of
  // three waves.
  EXPECT_EQ(packs, (std::vector<std::size_t>{1, 2, 3})) << "each pack one bigger";
  EXPECT_GT(last_spawn_at, TargetKillAllEnemy::kFirstCheckSeconds) << "the first checks met an empty container";
  EXPECT_GE(let_go_at, last_spawn_at) << "the zone holds the level until its last pack is out";
}

TEST_F(Spawners, NoPackComesWhileAScriptedSceneHoldsThePlayers) {
  Zone("HordeWaves",
       {{"m_enemys", {{{"template", "Prefabs/Enemies/Walker"}}}}, {"m_wave_interval", 3}, {"m_min_distance", 5}},
       {{-13, 0}});
  Constants::IS_BLOCK_CONTROLL = true;
  WalkIn();
  Run(10.0);
  EXPECT_TRUE(ZombiesInPlay(engine).empty());
  Constants::IS_BLOCK_CONTROLL = false;
  // Had the clock run during the ten blocked seconds, a pack would be out by now. It appears
  // between 3.5 and 4.5 seconds after the release, a little later than the bare interval.
  Run(3.5);
  EXPECT_TRUE(ZombiesInPlay(engine).empty()) << "the interval starts when the scene ends";
  Run(1.0);
  EXPECT_FALSE(ZombiesInPlay(engine).empty());
}

TEST_F(Spawners, APackWaitsWhileTheCrowdAfterAPlayerIsFull) {
  Zone("HordeWaves",
       {{"m_enemys", {{{"template", "Prefabs/Enemies/Walker"}}}},
        {"m_count_per_wave", 1},
        {"m_wave_interval", 2},
        {"m_min_distance", 5},
        {"m_max_distance", 10},
        {"m_max_alive", 3}},
       {{-9, 0}});
  std::vector<Object*> crowd;
  // Seen from the player at (5, 0) these stand 5, 5 and about 9.2 units away, all inside the reach
  // of 10, so they fill the limit of three.
  for (const Vector2 at : {Vector2{8, 4}, Vector2{8, -4}, Vector2{12, 6}})
    crowd.push_back(Place("Prefabs/Enemies/Walker", at));
  Object* far = Place("Prefabs/Enemies/Walker", {-19, 9});  // beyond the reach and idle: not in the crowd
  WalkIn();
  Run(9.0);
  EXPECT_EQ(ZombiesInPlay(engine).size(), 4u) << "three around the player: no pack";
  // Leaves two in the crowd. One pack of one brings it back to three, and with the distant idle
  // zombie the total is four again.
  engine.Destroy(crowd.back());
  Run(3.5);
  EXPECT_EQ(ZombiesInPlay(engine).size(), 4u) << "one pack, and the crowd is full again";
  // A zombie hunting the player from beyond the reach is on its way: it counts already.
  EnemySpawnSetup::Provoke(*far, true, 0);
  engine.Destroy(crowd.front());
  Run(3.5);
  // Makes sure the distant zombie is still out of reach, so that it counts because it is hunting
  // and not because it is near.
  EXPECT_GT(Vector2::Distance(far->GetTransform().Position().XY(), {5, 0}), 10.0f) << "still on its way";
  EXPECT_EQ(ZombiesInPlay(engine).size(), 3u) << "the hunter fills the crowd: no pack";
  // Two players hold off a crowd of 3 x 1.75: packs come again.
  Constants::IS_TWO_PLAYER = true;
  Run(3.5);
  EXPECT_GT(ZombiesInPlay(engine).size(), 3u);
}

TEST_F(Spawners, WavesStopWhenTheLevelIsWon) {
  Zone("HordeWaves",
       {{"m_enemys", {{{"template", "Prefabs/Enemies/Walker"}}}}, {"m_wave_interval", 2}, {"m_min_distance", 5}},
       {{-13, 0}});
  WalkIn();
  Run(3.5);
  const std::size_t before = ZombiesInPlay(engine).size();
  EXPECT_GT(before, 0u);
  Messenger::Broadcast(GameEvents::NEXT_LEVEL);
  Run(10.0);
  EXPECT_LE(ZombiesInPlay(engine).size(), before + 4) << "only the pack already on its way";
  // A pack under way at the win may still finish, so the count is taken after ten seconds. Another
  // ten, five times the interval, must add nobody.
  const std::size_t after = ZombiesInPlay(engine).size();
  Run(10.0);
  EXPECT_EQ(ZombiesInPlay(engine).size(), after);
}

TEST_F(Spawners, ContentErrorsAreLoggedAndTheSpawnerStaysQuiet) {
  LogCapture log;
  // Three setups with a part missing: a horde without templates, an immediate spawner without
  // points and a creator without a child. They share one spot, so a single walk enters all of
  // them.
  Zone("TrapHordeZombies", {}, {{0, 3}});
  Zone("CreateZombiesImmediately", {{"m_enemys", {{{"template", "Prefabs/Enemies/Walker"}}}}}, {});
  Zone("EnemyCreator", {}, {});
  WalkIn();
  Run(2.0);
  EXPECT_TRUE(Spawned().empty());
  EXPECT_TRUE(log.Contains("TrapHordeZombies on 'Zone' needs enemy templates"));
  EXPECT_TRUE(log.Contains("CreateZombiesImmediately on 'Zone' needs enemy templates"));
  EXPECT_TRUE(log.Contains("EnemyCreator on 'Zone' has no enemy child"));
}

}  // namespace
}  // namespace zr
