// The mini-boss's rings and bite, its eggs, and the path pieces (force-driven movers
// and waypoint tracks), on the shipped templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "enemies/ai/ai_zombie.hpp"
#include "enemies/ai/mini_boss_ai_1.hpp"
#include "enemies/path/move_to_point.hpp"
#include "enemies/path/way_points_manager.hpp"
#include "foundations/take_damage.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/circle_collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "player/player_stat.hpp"
#include "shared/path/way_point.hpp"
#include "shared/progress/target_level.hpp"
#include "weapons/projectiles/bullet.hpp"
#include "zombie_world.hpp"

namespace zr {
namespace {

using enemy_test::ZombieYard;
using StateAttack = AbstractAIAttackPlayer::StateAttack;

class MiniBossNest : public ZombieYard {
 protected:
  PlayerStat* Player(Vector2 at) { return Place("Prefabs/EnemyTest/Player", at)->GetComponent<PlayerStat>(); }
  // Counts bullets across the whole scene, whoever fired them, so a test needs the boss to be the
  // only shooter.
  int Shots() const { return static_cast<int>(engine.FindObjectsOfType<Bullet>().size()); }
};

TEST_F(MiniBossNest, RingsComeWhileItChasesAndHoldWhileItBites) {
  // Close enough to be bitten without the boss having to chase.
  PlayerStat* player = Player({1.2f, 0});
  Run(0.6);
  Object* boss = Place("Prefabs/Boss/MiniBoss", {0, 0});
  boss->GetComponent<AIZombie>()->AttackImmediately();
  auto* attack = boss->GetComponent<MiniBossAi_1>();
  ASSERT_TRUE(attack->Enabled());
  EXPECT_FLOAT_EQ(attack->BulletDamageBox().Damage(), 3.0f);  // half the bite
  const float before = player->GetStat(StatType::HEALTH)->CurrValue();
  // Standing at its side it bites, again and again, and fires nothing.
  Run(4.0);
  EXPECT_EQ(Shots(), 0);
  EXPECT_LT(player->GetStat(StatType::HEALTH)->CurrValue(), before);
  // Far off it chases (for six seconds across the yard), and the next ring comes
  // within the cooldown.
  player->GetTransform().SetPosition({-19, -9, 0});
  ASSERT_TRUE(RunUntil(7.2, [&] { return Shots() > 0; }));
  // RunUntil stops once a bullet is seen, so finding all 19 here means the ring leaves together
  // and not one shot after another.
  EXPECT_EQ(Shots(), 19);
  // Firing a ring does not take the boss out of its chase.
  EXPECT_EQ(attack->GetStateAttack(), StateAttack::MOVE_TO_PLAYER);
}

TEST_F(MiniBossNest, EggsCountAsEnemiesAndWakeOutOfStep) {
  Object* enemies = TargetLevel::GetTargetLevel()->GetEnemyTransform();
  std::vector<Object*> eggs;
  for (int i = 0; i < 6; ++i) {
    Object* egg = Place("Prefabs/Boss/Egg", {static_cast<float>(i), 3});
    // The level's enemy container is what the counts below read, so each egg has to be moved into
    // it.
    egg->SetParent(enemies);
    eggs.push_back(egg);
  }
  // -1 means not awake yet. An egg that never wakes keeps it and fails the lower bound below.
  std::vector<int> woke(eggs.size(), -1);
  // 70 frames of 0.02 s make 1.4 s, enough to outlast the latest allowed waking.
  for (int frame = 0; frame < 70; ++frame) {
    Run(Time::kFixedDeltaTime);
    for (std::size_t i = 0; i < eggs.size(); ++i) {
      if (woke[i] < 0 && eggs[i]->GetComponent<Animator>()->CurrentState() == "Idle") woke[i] = frame;
    }
  }
  for (int f : woke) {
    // The frame index starts at 0 and is noted after the tick, so index 4 means five ticks, or 0.1
    // s.
    EXPECT_GE(f, 4);   // not before 0.1 s
    EXPECT_LE(f, 56);  // nor after 1.1 s
  }
  std::sort(woke.begin(), woke.end());
  // Duplicates are only dropped when adjacent, hence the sort. Six eggs must wake on at least four
  // different frames.
  EXPECT_GT(std::unique(woke.begin(), woke.end()) - woke.begin(), 3);

  EXPECT_EQ(enemies->Children().size(), 6u);
  DamageBox shot;
  shot.SetDamage(1000);
  shot.SetObjectDamage(Constants::ObjectDamage::ENEMY);
  eggs[2]->GetComponent<TakeDamage>()->Damage(shot);
  // The dead egg leaves the container within the hit itself, with no frame run in between.
  EXPECT_EQ(enemies->Children().size(), 5u);
}

// A small body pulled by a MoveToPoint.
class Movers : public ZombieYard {
 protected:
  MoveToPoint* Mover(Vector2 at) {
    Object* o = engine.CreateObject("Crawler");
    o->GetTransform().SetPosition({at.x, at.y, 0});
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetLinearDamping(4.0f);
    o->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    auto* mover = o->AddComponent<MoveToPoint>();
    mover->SetSpeed(30.0f);
    // Every mover reports to the same two fixture fields, so a test using a second mover must
    // reset them first.
    mover->OnArrived.Add(this, &Movers::Arrived);
    mover->OnCanNotArrive.Add(this, &Movers::Stuck);
    return mover;
  }
  void Arrived() { arrived_at = elapsed; }
  void Stuck() { stuck_at = elapsed; }
  void Step(double seconds) {
    // Adding 0.5 rounds to the nearest whole tick, so a quotient a hair under 300 does not lose
    // one.
    for (int i = 0; i < static_cast<int>(seconds / Time::kFixedDeltaTime + 0.5); ++i) {
      engine.Tick(Time::kFixedDeltaTime);
      // Advanced after the tick, so an event raised during a tick is stamped with the time at
      // which that tick began.
      elapsed += Time::kFixedDeltaTime;
    }
  }
  double elapsed = 0.0;
  // Negative means the event has not happened; real stamps start at 0.
  double arrived_at = -1.0;
  double stuck_at = -1.0;
};

TEST_F(Movers, ItArrivesInTheOpenAndGivesUpAgainstAWallAfterThreeSeconds) {
  MoveToPoint* open = Mover({-10, 0});
  open->move_to_point({-4, 0});
  Step(6.0);
  EXPECT_GT(arrived_at, 0.0);
  EXPECT_LT(stuck_at, 0.0);
  EXPECT_EQ(open->GetSatetMove(), MoveToPoint::StateMove::IDLE);

  Reload();
  elapsed = 0.0;
  // Clears the first mover's arrival, which would otherwise fail the check that the pressed one
  // never arrives.
  arrived_at = stuck_at = -1.0;
  Wall({3, 0}, {1, 12});
  MoveToPoint* pressed = Mover({1.8f, 0});
  pressed->move_to_point({8, 0});
  Step(5.0);
  EXPECT_LT(arrived_at, 0.0);
  // The extra 0.6 s leaves room for the mover to reach the wall before the three seconds of no
  // progress run out.
  EXPECT_GT(stuck_at, 3.0);
  EXPECT_LT(stuck_at, 3.6);
  EXPECT_EQ(pressed->GetSatetMove(), MoveToPoint::StateMove::IDLE);
}

TEST_F(Movers, ATrackLinksItsPointsInOrderFromThreeOn) {
  struct Case {
    int points;
    WayPointsManager::State state;
  };
  // Two points stay unlinked even on a looped track; linking begins at three.
  for (const Case c : {Case{2, WayPointsManager::State::LOOPED}, Case{5, WayPointsManager::State::LOOPED},
                       Case{5, WayPointsManager::State::NOTLOOPED}}) {
    Object* track = engine.CreateObject("Track");
    track->SetActive(false);
    std::vector<WayPoint*> points;
    for (int i = 0; i < c.points; ++i) points.push_back(engine.CreateObject("P", track)->AddComponent<WayPoint>());
    auto* manager = track->AddComponent<WayPointsManager>();
    LoadContext ctx("test");
    // The state is written through the class's field reader while the track is inactive, so it is
    // in place when activation links the points.
    manager->Class().FindField("m_state")->read(manager, static_cast<int>(c.state), ctx);
    track->SetActive(true);
    const bool looped = c.state == WayPointsManager::State::LOOPED;
    for (int i = 0; i < c.points; ++i) {
      // With five looped points, the last leads to the first and the first back to the last.
      // Unlooped, those two ends are null.
      WayPoint* next = c.points < 3 ? nullptr : i + 1 < c.points ? points[i + 1] : looped ? points[0] : nullptr;
      WayPoint* prev = c.points < 3 ? nullptr : i > 0 ? points[i - 1] : looped ? points[c.points - 1] : nullptr;
      EXPECT_EQ(points[i]->Next(), next) << c.points << " points, #" << i;
      EXPECT_EQ(points[i]->Prev(), prev) << c.points << " points, #" << i;
    }
  }
}

}  // namespace
}  // namespace zr
