// Mines, barrels, fragile objects, energy blocks and saws on their tracks, in a yard
// with real physics and the shipped templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "../enemies/zombie_world.hpp"
#include "enemies/ai/ai_zombie.hpp"
#include "enemies/ai/ai_zombie_random_behaviour.hpp"
#include "foundations/game_events.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/messenger.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/circle_collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "player/player_stat.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "shared/path/way_point.hpp"
#include "weapons/hazards/barrel_explosion.hpp"
#include "weapons/hazards/do_not_shoot.hpp"
#include "weapons/hazards/mine.hpp"
#include "weapons/hazards/saw_move.hpp"

namespace zr {
namespace {

using enemy_test::ZombieYard;
using Kind = WayPoint::StateWayPoint;

class Hazards : public ZombieYard {
 protected:
  void SetUp() override {
    ZombieYard::SetUp();
    Messenger::AddListener(GameEvents::SHAKE.name, this,
                           std::function<void(float, float)>([this](float, float) { ++shakes; }));
  }
  void TearDown() override {
    Messenger::RemoveListener(GameEvents::SHAKE.name, this);
    ZombieYard::TearDown();
  }
  // A zombie that stands where it is put.
  Object* Zombie(Vector2 at) {
    return Place("Prefabs/Enemies/Walker", at, [](Object& o) {
      LoadContext ctx("test");
      auto* wander = o.GetComponent<AIZombieRandomBehaviour>();
      wander->Class().FindField("m_colldown_update")->read(wander, 100.0, ctx);
      auto* ai = o.GetComponent<AIZombie>();
      ai->Class().FindField("m_radius_find_player")->read(ai, 0.1, ctx);
    });
  }
  static void Hit(Object* o, float damage) {
    DamageBox box;
    box.SetDamage(damage);
    box.SetObjectDamage(Constants::ObjectDamage::ENEMY);
    o->GetComponent<TakeDamage>()->Damage(box);
  }
  // Placed objects are not pooled: going back to the pool destroys them.
  static bool InPlay(const Ref<Object>& o) { return o && o->ActiveInHierarchy(); }

  int shakes = 0;
};

TEST_F(Hazards, AMineIgnoresWhatHasNoReceiverAndBlastsEnemiesTenfold) {
  PlayerStat* player = Place("Prefabs/EnemyTest/Player", {0, 2.0f})->GetComponent<PlayerStat>();
  Ref<Object> far_zombie(Zombie({0, -2.2f}));
  Ref<Object> mine(Place("Prefabs/Hazards/Mine", {0, 0}));
  Run(0.6);  // past the player's immunity after enabling
  // A receiver-less body (a projectile, a crate) rolls over it.
  Object* crate = engine.CreateObject("Crate");
  crate->GetTransform().SetPosition({0, 0, 0});
  crate->AddComponent<Rigidbody2D>();
  crate->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
  Run(0.1);
  ASSERT_TRUE(InPlay(mine));
  EXPECT_EQ(shakes, 0);

  Ref<Object> zombie(Zombie({0.3f, 0}));
  Run(0.1);
  EXPECT_FALSE(InPlay(mine));
  EXPECT_EQ(shakes, 1);
  // 25 at full strength within 2.5 units (its 20 % piercing on top: 30 for the player),
  // zombies ten times that.
  EXPECT_FLOAT_EQ(player->GetStat(StatType::HEALTH)->CurrValue(), 970.0f);
  EXPECT_FALSE(InPlay(zombie));
  EXPECT_FALSE(InPlay(far_zombie));
  Run(1.0);
  EXPECT_EQ(shakes, 1);
}

TEST_F(Hazards, ABarrelBreaksAtZeroAndExplodesOnceASecondLater) {
  Ref<Object> barrel(Place("Prefabs/Hazards/Barrel", {0, 0}));
  auto* logic = barrel->GetComponent<BarrelExplosion>();
  Hit(barrel.Get(), 15);
  EXPECT_FALSE(logic->IsDestroy());
  Hit(barrel.Get(), 10);
  EXPECT_TRUE(logic->IsDestroy());
  Run(0.5);
  Hit(barrel.Get(), 10);  // more hits while it breaks only take health
  EXPECT_FLOAT_EQ(logic->Health(), -15.0f);
  EXPECT_TRUE(InPlay(barrel));
  EXPECT_EQ(shakes, 0);
  Run(0.55);
  EXPECT_FALSE(InPlay(barrel));
  EXPECT_EQ(shakes, 1);
  Run(2.0);
  EXPECT_EQ(shakes, 1);
}

TEST_F(Hazards, AChainOfBarrelsBlowsEachOnceAndEnds) {
  // Each barrel sits in the next one's blast, and the middle one in both neighbours'.
  std::vector<Ref<Object>> barrels;
  for (float x : {0.0f, 2.0f, 4.0f}) barrels.emplace_back(Place("Prefabs/Hazards/Barrel", {x, 0}));
  Ref<Object> zombie(Zombie({6.0f, 0}));
  Hit(barrels[0].Get(), 20);
  Run(1.05);
  EXPECT_EQ(shakes, 1);
  EXPECT_FALSE(InPlay(barrels[0]));
  EXPECT_TRUE(barrels[1]->GetComponent<BarrelExplosion>()->IsDestroy());
  Run(3.0);
  EXPECT_EQ(shakes, 3);
  for (const Ref<Object>& b : barrels) EXPECT_FALSE(InPlay(b));
  EXPECT_FALSE(InPlay(zombie));  // the last blast reached it, ten times over
  Run(3.0);
  EXPECT_EQ(shakes, 3);
}

TEST_F(Hazards, AScriptedBoomHurtsNobodyAndCountsOnce) {
  Ref<Object> barrel(Place("Prefabs/Hazards/Barrel", {0, 0}));
  Object* zombie = Zombie({1.0f, 0});
  auto* logic = barrel->GetComponent<BarrelExplosion>();
  logic->FastBoomNotDamage();
  logic->FastBoomNotDamage();  // the same frame: it has gone already
  EXPECT_EQ(shakes, 1);
  Run(0.05);
  EXPECT_FALSE(InPlay(barrel));
  const EnemyStat* stat = zombie->GetComponent<EnemyStat>();
  EXPECT_FLOAT_EQ(stat->GetHealth().CurrValue(), stat->GetHealth().Value());
}

TEST_F(Hazards, TheFragileObjectAnswersTheFirstProjectileOnlyAndIsGone) {
  ASSERT_TRUE(engine.LoadSceneNow("hazard_yard"));
  Ref<Object> tank_ref(engine.ActiveScene().Find("GasTank"));
  Ref<Object> hostage(engine.ActiveScene().Find("Goal/Enemy/Hostage"));
  Object* barrel = engine.ActiveScene().Find("TankBarrel");
  ASSERT_TRUE(tank_ref && hostage && barrel);
  // A player walking through does nothing.
  Place("Prefabs/EnemyTest/Player", {0, 0.5f});
  Run(0.2);
  EXPECT_TRUE(tank_ref);
  const Object* bullet = Resources::LoadTemplate("Prefabs/Bullets/Bullet");
  SimplePool::Spawn(bullet, {-3, 0.7f, 0}, 0.0f);
  Run(0.3);
  EXPECT_FALSE(tank_ref);
  EXPECT_FALSE(InPlay(hostage));  // 1000 at full pierce
  EXPECT_TRUE(barrel->GetComponent<BarrelExplosion>()->IsDestroy());
  SimplePool::Spawn(bullet, {-3, 0.7f, 0}, 0.0f);
  Run(0.3);
  Run(1.0);
  EXPECT_EQ(shakes, 1);  // the barrel it set off, nothing more
}

TEST_F(Hazards, AnEnergyBlockFillsTheMetersForTheFirstPlayerOnly) {
  int fills = 0;
  Messenger::AddListener(GameEvents::SUPER_WEAPON_FULL.name, &fills, std::function<void()>([&fills] { ++fills; }));
  Ref<Object> block(Place("Prefabs/Hazards/EnergyBlock", {0, 0}));
  Zombie({0, 0.2f});
  Run(0.2);
  EXPECT_EQ(fills, 0);
  EXPECT_TRUE(InPlay(block));
  Object* player = Place("Prefabs/EnemyTest/Player", {0, 0});
  Run(0.1);
  EXPECT_EQ(fills, 1);
  EXPECT_FALSE(InPlay(block));
  player->GetTransform().SetPosition({5, 0, 0});
  Run(0.1);
  player->GetTransform().SetPosition({0, 0, 0});
  Run(0.1);
  EXPECT_EQ(fills, 1);
  Messenger::RemoveListener(GameEvents::SUPER_WEAPON_FULL.name, &fills);
}

// Saws on short tracks: the order of the points a saw heads for tells what it did.
class SawTracks : public ZombieYard {
 protected:
  // Points in a row along y = `y`, linked in order, none looped.
  std::vector<WayPoint*> Track(std::vector<float> xs, float y = 0.0f) {
    std::vector<WayPoint*> points;
    for (float x : xs) points.push_back(Place("Prefabs/Hazards/SawWayPoint", {x, y})->GetComponent<WayPoint>());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      points[i]->SetNext(points[i + 1]);
      points[i + 1]->SetPrev(points[i]);
    }
    return points;
  }
  // Runs the saw and returns the points it headed for, one entry per change, as
  // indices into `points` (-1 for a point of another track).
  std::vector<int> Route(SawMove* saw, const std::vector<WayPoint*>& points, double seconds) {
    std::vector<int> route;
    const WayPoint* last = nullptr;
    for (int i = 0; i < static_cast<int>(seconds / Time::kFixedDeltaTime); ++i) {
      engine.Tick(Time::kFixedDeltaTime);
      const WayPoint* now = saw->CurrWaypoint();
      if (!now || now == last) continue;
      last = now;
      int index = -1;
      for (std::size_t k = 0; k < points.size(); ++k) {
        if (points[k] == now) index = static_cast<int>(k);
      }
      route.push_back(index);
    }
    return route;
  }
  SawMove* Saw(Vector2 at) { return Place("Prefabs/Hazards/Saw", at)->GetComponent<SawMove>(); }
};

TEST_F(SawTracks, EachWaypointKindSteersTheSaw) {
  struct Case {
    const char* what;
    Kind middle;
    Kind last;
    std::vector<int> route;
  };
  // Points 4 units apart at speed 2, arriving half a unit early: the first legs.
  const Case cases[] = {
      {"go on, turning round at the open ends", Kind::MOVE_NEXT, Kind::MOVE_NEXT, {0, 1, 2, 1, 0, 1, 2}},
      {"the road ends for good", Kind::MOVE_NEXT, Kind::END_ROAD, {0, 1, 2}},
      {"turned back in the middle", Kind::MOVE_BACK, Kind::MOVE_NEXT, {0, 1, 0, 1, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    Reload();
    std::vector<WayPoint*> points = Track({0, 4, 8});
    points[1]->SetStateWayPoint(c.middle);
    points[2]->SetStateWayPoint(c.last);
    SawMove* saw = Saw({-0.5f, 0});
    std::vector<int> route = Route(saw, points, 13.0);
    if (c.last == Kind::END_ROAD) {
      EXPECT_EQ(route.size(), c.route.size()) << c.what;
    }
    route.resize(std::min(route.size(), c.route.size()));
    EXPECT_EQ(route, c.route) << c.what;
    if (c.last == Kind::END_ROAD) {
      EXPECT_EQ(saw->GetStateMove(), SawMove::StateMove::IDLE) << c.what;
      EXPECT_NEAR(saw->GetTransform().Position().x, 8.0f, 0.5f) << c.what;
    }
  }
}

TEST_F(SawTracks, AWaitHoldsTheSawAndARandomPointSendsItBothWays) {
  std::vector<WayPoint*> points = Track({0, 4, 8});
  points[1]->SetStateWayPoint(Kind::WAIT_AND_MOVE_NEXT);
  points[1]->SetWaitSecond1(2.0f);
  SawMove* saw = Saw({-0.5f, 0});
  // 0.25 s to the first point, 2 s of travel, then 2 s of waiting at the second.
  Run(2.4);
  const float arrived = saw->GetTransform().Position().x;
  Run(1.6);
  EXPECT_FLOAT_EQ(saw->GetTransform().Position().x, arrived);
  EXPECT_EQ(saw->GetStateMoveWaypoints(), SawMove::StateMoveWaypoints::WAIT);
  Run(0.6);
  EXPECT_GT(saw->GetTransform().Position().x, arrived + 0.3f);

  Reload();
  points = Track({0, 4, 8});
  points[1]->SetStateWayPoint(Kind::RANDOM_MOVE_NEXT);
  const std::vector<int> route = Route(Saw({-0.5f, 0}), points, 60.0);
  bool went_on = false, went_back = false;
  for (std::size_t i = 1; i + 1 < route.size(); ++i) {
    if (route[i] != 1) continue;
    went_on |= route[i + 1] == 2 && route[i - 1] == 0;
    went_back |= route[i + 1] == 0 && route[i - 1] == 0;
  }
  EXPECT_TRUE(went_on);
  EXPECT_TRUE(went_back);
}

TEST_F(SawTracks, ALonePointHoldsTheSawAndABridgeLeadsIntoAnotherTrack) {
  WayPoint* lone = Place("Prefabs/Hazards/SawWayPoint", {3, 0})->GetComponent<WayPoint>();
  SawMove* saw = Saw({0, 0});
  EXPECT_EQ(Route(saw, {lone}, 4.0), (std::vector<int>{0}));
  EXPECT_NEAR(saw->GetTransform().Position().x, 3.0f, 0.5f);
  EXPECT_EQ(saw->GetStateMove(), SawMove::StateMove::IDLE);

  Reload();
  std::vector<WayPoint*> own = Track({0, 4, 8}, 0.0f);
  std::vector<WayPoint*> other = Track({0, 4, 8}, 0.4f);  // side by side: the bridge is a short hop
  own[1]->SetBridge(other[1]);
  const std::vector<int> route = Route(Saw({-0.5f, 0}), own, 40.0);
  ASSERT_FALSE(route.empty());
  const auto crossed = std::find(route.begin(), route.end(), -1);
  ASSERT_NE(crossed, route.end());
  // Once over, it stays: the other track has no bridge back.
  EXPECT_TRUE(std::all_of(crossed, route.end(), [](int i) { return i == -1; }));
}

}  // namespace
}  // namespace zr
