// The allies a super weapon releases: the shooting drone, the saw drone and the turret.
#include <gtest/gtest.h>

#include "platform/data/resources.hpp"
#include "platform/data/simple_pool.hpp"
#include "super_weapon_world.hpp"
#include "weapons/super/drone.hpp"
#include "weapons/super/drone_saw.hpp"
#include "weapons/super/super_turret.hpp"

namespace zr {
namespace {

using super_test::SuperYard;

TEST_F(SuperYard, TheDroneFollowsItsPlayerAsHeMoves) {
  Object* body = Body("KVARD", {-10, 0});
  RunFrames(2);
  Release(TypePlayer::PLAYERONE);
  ASSERT_EQ(Active("Drone").size(), 1u);
  Object* drone = Active("Drone")[0];
  const Object* point = body->Find("SuperWeapon/PointMoveDrone");
  ASSERT_NE(point, nullptr);

  body->GetTransform().SetPosition({4, 3, 0});
  Run(4);
  EXPECT_LT(Vector2::Distance(Flat(*drone), Flat(*point)), 1.5f);
  // Still walking beside him, not on him.
  EXPECT_GT(Vector2::Distance(Flat(*drone), Flat(*body)), 0.5f);
}

TEST_F(SuperYard, TheDroneShootsOnlyAnEnemyInSight) {
  struct Case {
    const char* what;
    bool wall_between;
    bool hit;
  };
  const Case cases[] = {{"in the open", false, true}, {"behind a wall", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reload();
    // The enemy is to the left of a player facing left, so the mirrored drone aims left.
    Body("KVARD", {2, 0}, true);
    TrainingDummy* dummy = Dummy({-4, 0.5f});
    if (c.wall_between) Wall({-1.5f, 0.5f}, {0.6f, 6});
    RunFrames(2);
    Release(TypePlayer::PLAYERONE);
    Run(4);
    EXPECT_EQ(dummy->Hits() > 0, c.hit) << dummy->Hits() << " hits";
  }
}

TEST_F(SuperYard, ADroneLeavesAfterItsTimeAndReturnsToThePoolOnce) {
  Body("KVARD", {-10, 0});
  RunFrames(2);
  // A second release while the first drone still flies gives a second drone.
  Release(TypePlayer::PLAYERONE);
  Run(1);
  Release(TypePlayer::PLAYERONE);
  ASSERT_EQ(Active("Drone").size(), 2u);
  Ref<Drone> first(Active("Drone")[0]->GetComponent<Drone>());

  Run(29.5);
  EXPECT_EQ(Active("Drone").size(), 2u) << "gone before 31 s";
  Run(1.2);  // past 31 s and the hide animation
  EXPECT_EQ(Active("Drone").size(), 1u);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->GetObject()->ActiveSelf());

  // A stray second return is ignored: the pool holds the drone once and hands it out once.
  const Object* tmpl = Resources::LoadTemplate("Prefabs/Super/Drone");
  const int waiting = SimplePool::Available(tmpl);
  first->DestroyDrone();
  EXPECT_EQ(SimplePool::Available(tmpl), waiting);
  Run(1.2);
  EXPECT_TRUE(Active("Drone").empty());
  EXPECT_EQ(SimplePool::Available(tmpl), waiting + 1);
}

TEST_F(SuperYard, TheSawDroneFliesAtAnEnemyInSightAndHomeWhenItIsGone) {
  Object* body = Body("MIRZAK", {-6, 0});
  TrainingDummy* dummy = Dummy({2, 0});
  RunFrames(2);
  Release(TypePlayer::PLAYERONE);
  ASSERT_EQ(Active("SawDrone").size(), 1u);
  Object* drone = Active("SawDrone")[0];
  Run(4);
  EXPECT_LT(Vector2::Distance(Flat(*drone), Flat(*dummy->GetObject())), 1.5f);
  EXPECT_GT(dummy->Hits(), 5) << "cuts five times a second";

  dummy->GetObject()->SetActive(false);
  Run(3);
  const Object* home = body->Find("SuperWeapon/PointMoveDrone");
  EXPECT_LT(Vector2::Distance(Flat(*drone), Flat(*home)), 1.0f);
}

TEST_F(SuperYard, TheTurretFiresFromBothMuzzlesUntilItsTimeIsUp) {
  Body("GOLTAR", {-4, 0});
  Dummy({3, 0.5f});
  RunFrames(2);
  Release(TypePlayer::PLAYERONE);
  ASSERT_EQ(Active("Turret").size(), 1u);
  Object* turret = Active("Turret")[0];
  ASSERT_TRUE(RunUntil(3, [&] { return !Active("TurretBullet").empty(); }));
  // The first volley leaves one bullet at each muzzle.
  const std::vector<Object*> volley = Active("TurretBullet");
  ASSERT_EQ(volley.size(), 2u);
  EXPECT_GT(Vector2::Distance(Flat(*volley[0]), Flat(*volley[1])), 0.1f);
  for (const char* muzzle : {"Body/Gun/DblGun/Muzzle_1", "Body/Gun/DblGun/Muzzle_2"}) {
    const Vector2 m = Flat(*turret->Find(muzzle));
    float nearest = 1e9f;
    for (Object* b : volley) nearest = std::min(nearest, Vector2::Distance(Flat(*b), m));
    EXPECT_LT(nearest, 0.5f) << muzzle;
  }

  Run(58);  // about 59 s since the release
  EXPECT_TRUE(turret->ActiveSelf()) << "gone before 61 s";
  Run(3);
  EXPECT_FALSE(turret->ActiveSelf());
  // Gone means silent: nothing it started fires afterwards.
  Run(1);
  EXPECT_TRUE(Active("TurretBullet").empty());
}

}  // namespace
}  // namespace zr
