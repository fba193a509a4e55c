#include <gtest/gtest.h>

#include <vector>

#include "../support/game_test_helpers.hpp"
#include "enemies/ai/ai_zombie.hpp"
#include "enemies/create_zombies_immediately.hpp"
#include "enemies/enemy_creator.hpp"
#include "enemies/trap_horde_zombies.hpp"
#include "platform/core/log.hpp"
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
  void SetUp() override {
    ZombieYard::SetUp();
    player = Place("Prefabs/EnemyTest/Player", {-15, 0});
    Run(0.1);
  }
  // A trigger zone at (5, 0) with spawn points (children) at the given offsets.
  Object* Zone(const char* spawner, nlohmann::json fields, std::vector<Vector2> points, const char* child = nullptr) {
    Object* zone = engine.CreateObject("Zone");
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
    Component* c = zone->AddComponent(ClassRegistry::Find(spawner)->make_component());
    for (auto it = fields.begin(); it != fields.end(); ++it) test::SetField(c, it.key().c_str(), it.value());
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->SetSize({2, 2});
    test::SetField(box, "m_is_trigger", true);
    zone->SetActive(true);
    return zone;
  }
  void WalkIn() { player->GetTransform().SetPosition({5, 0, 0}); }
  Object* Container() { return TargetLevel::GetTargetLevel()->GetEnemyTransform(); }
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
    engine.Tick(Time::kFixedDeltaTime);
    while (Spawned().size() > released.size()) released.push_back(Time::GameTime() - triggered);
  }
  ASSERT_GE(triggered, 0.0);
  ASSERT_EQ(released.size(), 5u);
  const double expected[] = {1.0, 1.3, 1.6, 1.9, 2.2};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(released[i], expected[i], Time::kFixedDeltaTime + 1e-6) << i;
  EXPECT_EQ(zone->GetComponent<TrapHordeZombies>(), nullptr);  // fired once, then gone
}

TEST_F(Spawners, HordeCountsAreClampedAndAFractionCountsUp) {
  struct Case {
    float count;
    std::size_t released;
  };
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
  const float ys[] = {4, -4, 4, -4, 4};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(spawned[i]->GetTransform().Position().y, ys[i], 0.3f) << i;
    EXPECT_EQ(spawned[i]->GetComponent<AIZombie>()->GetStateAI(), AIZombie::StateAI::ATTACK_PLAYER) << i;
    EXPECT_FLOAT_EQ(spawned[i]->GetComponent<EnemyStat>()->GetHealth().CurrValue(), 300) << i;
  }
}

TEST_F(Spawners, ACreatorWaitsInTheContainerAndWakesItsEnemyOnce) {
  Object* creator = Zone("EnemyCreator", {{"m_is_attack_immediately", true}}, {}, "Prefabs/Enemies/Walker");
  Run(0.1);
  ASSERT_EQ(creator->Parent(), Container());
  Object* waiting = creator->GetComponent<EnemyCreator>()->Enemy();
  ASSERT_NE(waiting, nullptr);
  EXPECT_FALSE(waiting->ActiveInHierarchy());
  WalkIn();
  Run(0.1);
  EXPECT_TRUE(waiting->ActiveInHierarchy());
  EXPECT_EQ(waiting->Parent(), Container());
  EXPECT_FALSE(creator->ActiveSelf());
  EXPECT_EQ(creator->Parent(), nullptr);
  EXPECT_EQ(waiting->GetComponent<AIZombie>()->GetStateAI(), AIZombie::StateAI::ATTACK_PLAYER);
}

TEST_F(Spawners, ContentErrorsAreLoggedAndTheSpawnerStaysQuiet) {
  LogCapture log;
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
