// The thrown and fired super weapons: grenade, fire bottle, saw blades, rocket salvo
// and bullet rings.
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/game_test_helpers.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "player/player_stat.hpp"
#include "super_weapon_world.hpp"
#include "weapons/super/circle_bullet_manager.hpp"
#include "weapons/super/grenade_manager.hpp"
#include "weapons/super/super_grenade.hpp"
#include "weapons/super/super_rocket_manager.hpp"

namespace zr {
namespace {

using super_test::SuperYard;

float Health(Object* body) { return body->GetComponent<PlayerStat>()->GetStat(StatType::HEALTH)->CurrValue(); }

TEST_F(SuperYard, TheGrenadeGoesTheWayThePlayerFaces) {
  struct Case {
    const char* what;
    bool facing_left;
    bool is_flip;
    float direction;  // sign of its flight along x
  };
  const Case cases[] = {
      {"facing right", false, true, 1},
      {"facing left", true, true, -1},
      {"facing left, flip cleared", true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reload();
    Object* body = Body("VUZAV", {0, 0}, c.facing_left);
    test::SetField(body->Find("SuperWeapon")->GetComponent<GrenadeManager>(), "m_is_flip", c.is_flip);
    RunFrames(2);
    Release(TypePlayer::PLAYERONE);
    ASSERT_EQ(Active("Grenade").size(), 1u);
    Object* grenade = Active("Grenade")[0];
    const float start = Flat(*grenade).x;
    RunFrames(10);
    EXPECT_GT((Flat(*grenade).x - start) * c.direction, 1.0f);
  }
}

TEST_F(SuperYard, AGrenadeBouncesOffAWallAndExplodesAfterItsFuseHurtingOnlyWhatIsNear) {
  Body("VUZAV", {-6, 0});
  Wall({-3, 1.1f}, {0.6f, 6});
  TrainingDummy* near = Dummy({-5, -1.5f});
  TrainingDummy* far = Dummy({4, 0});
  RunFrames(2);
  Release(TypePlayer::PLAYERONE);
  Object* grenade = Active("Grenade")[0];
  const float start = Flat(*grenade).x;
  Run(0.5);
  // It came back off the wall, and a wall is no reason to go off.
  EXPECT_TRUE(grenade->ActiveSelf());
  EXPECT_LT(grenade->GetComponent<Rigidbody2D>()->Velocity().x, 0.0f);
  EXPECT_LT(Flat(*grenade).x, -3.3f);
  EXPECT_GT(Flat(*grenade).x, start - 3.0f);
  EXPECT_EQ(near->Hits(), 0);
  Run(0.6);
  EXPECT_FALSE(grenade->ActiveSelf());
  EXPECT_EQ(near->Hits(), 1);
  EXPECT_GT(near->DamageTaken(), 12.0f) << "enemies take ten times the packet, less by distance";
  EXPECT_EQ(far->Hits(), 0);
}

TEST_F(SuperYard, BlastsMeantForEnemiesSparePlayersAndBlastsForAllDoNot) {
  struct Case {
    const char* what;
    Constants::ObjectDamage side;
    bool partner_hurt;
  };
  const Case cases[] = {{"enemies only", Constants::ObjectDamage::ENEMY, false},
                        {"everyone", Constants::ObjectDamage::ALL, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reload();
    Object* thrower = Body("VUZAV", {-6, 0});
    Object* partner = Body("KVARD_2", {-3.5f, 0});
    RunFrames(40);  // past the bodies' first immunity
    Release(TypePlayer::PLAYERONE);
    // Dropped at the thrower's feet, between the two players.
    auto* grenade = Active("Grenade")[0]->GetComponent<SuperGrenade>();
    test::SetField(grenade, "m_speed", 0);
    test::SetField(grenade, "m_damage_box", {{"m_damage", 12}, {"m_object_damage", static_cast<int>(c.side)}});
    const float before = Health(partner);
    Run(1.2);
    EXPECT_EQ(Health(partner) < before, c.partner_hurt);
    EXPECT_EQ(Health(thrower) < 50.0f, c.partner_hurt);
  }
}

TEST_F(SuperYard, AFireBottleBreaksOnAnEnemyAndOnlyItsPatchBurnsForFifteenSeconds) {
  Body("TISKAV", {-4, 0});
  TrainingDummy* target = Dummy({-1, 0.2f});
  TrainingDummy* aside = Dummy({-1, -3.5f});
  RunFrames(2);
  Release(TypePlayer::PLAYERONE);
  Object* bottle = Active("FireBottle")[0];
  ASSERT_TRUE(RunUntil(1, [&] { return !bottle->ActiveSelf(); })) << "it never broke";
  ASSERT_EQ(Active("FirePatch").size(), 1u);
  Object* patch = Active("FirePatch")[0];
  EXPECT_LT(Vector2::Distance(Flat(*patch), Flat(*target->GetObject())), 1.5f);
  EXPECT_EQ(target->Hits(), 0) << "the bottle itself hurts nobody";

  Run(3);
  // Every 0.3 s (plus a frame) while inside 1.5 units; the dummy three units off is spared.
  EXPECT_GE(target->Hits(), 8);
  EXPECT_LE(target->Hits(), 10);
  EXPECT_EQ(aside->Hits(), 0);
  Run(12.5);
  const int burnt = target->Hits();
  EXPECT_GE(burnt, 45);
  EXPECT_TRUE(patch->ActiveSelf()) << "the smoke dies down for a second before it goes";
  Run(1.5);
  EXPECT_FALSE(patch->ActiveSelf());
  EXPECT_EQ(target->Hits(), burnt);
}

TEST_F(SuperYard, FiveSawBladesFlyAQuarterTurnApartAndKeepCuttingAfterEveryHit) {
  Body("BRAVEK", {0, 0});
  TrainingDummy* right = Dummy({3, 0.8f});
  RunFrames(2);
  Release(TypePlayer::PLAYERONE);
  std::vector<Object*> saws = Active("SawBlade");
  ASSERT_EQ(saws.size(), 5u);
  const float aim = saws[0]->GetTransform().Rotation();
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(math::DeltaAngle(aim + 90.0f * k, saws[k]->GetTransform().Rotation()), 0.0f, 0.01f) << k;
  }
  Run(0.6);
  // Two blades went the dummy's way; each cut it and flew on.
  EXPECT_GE(right->Hits(), 2);
  int flying = 0;
  for (Object* s : saws) flying += s->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(flying, 5);
  Run(2.2);
  EXPECT_TRUE(Active("SawBlade").empty()) << "their time is up";
}

TEST_F(SuperYard, TheRocketSalvoFiresEightRocketsInFourSecondsAndARestartBeginsAgain) {
  // Rockets that outlive the test, so none returns to the pool to be counted twice.
  Object* body = Body("ORMUN", {-10, 0}, true);
  test::SetField(body->Find("SuperWeapon")->GetComponent<SuperRocketManager>(), "m_rocket",
                 {{"template", "Prefabs/SuperTest/LongRocket"}});
  RunFrames(2);
  const double frame = 1.0 / 60.0;
  int launched = 0;
  auto count = [&] { launched += static_cast<int>(Arrivals("SuperRocket").size()); };
  Release(TypePlayer::PLAYERONE);
  count();
  // Facing left: the first rocket leaves to the left.
  Object* first = Active("SuperRocket")[0];
  EXPECT_LT(first->GetTransform().Right().x, 0.0f);
  for (int f = 0; f < 300; ++f) {
    RunFrames(1, frame);
    count();
  }
  EXPECT_EQ(launched, 8);

  // A second release mid-salvo restarts the four seconds.
  launched = 0;
  Release(TypePlayer::PLAYERONE);
  count();
  for (int f = 0; f < 120; ++f) {
    RunFrames(1, frame);
    count();
  }
  Release(TypePlayer::PLAYERONE);
  count();
  for (int f = 0; f < 300; ++f) {
    RunFrames(1, frame);
    count();
  }
  EXPECT_EQ(launched, 4 + 8);
}

TEST_F(SuperYard, BulletRingsHoldNineteenBulletsAndTurnFiveDegreesPerRingUpToAHundred) {
  Object* body = Body("FENNIK", {0, 0});
  test::SetField(body->Find("SuperWeapon")->GetComponent<CircleBulletManager>(), "m_bullet",
                 {{"template", "Prefabs/SuperTest/LongRingBullet"}});
  RunFrames(2);
  // A ring's offset shows where its 19th bullet lies on top of its first (at 20 + offset).
  std::vector<float> offsets;
  for (int f = 0; f < 800; ++f) {
    // Two series; the second goes on turning where the first stopped.
    if (f == 0 || f == 400) Release(TypePlayer::PLAYERONE);
    const std::vector<Object*> ring = Arrivals("RingBullet");
    if (!ring.empty()) {
      ASSERT_EQ(ring.size(), 19u) << "ring " << offsets.size();
      std::vector<float> angles;
      for (Object* b : ring) angles.push_back(math::Repeat360(b->GetTransform().Rotation()));
      std::sort(angles.begin(), angles.end());
      for (size_t i = 1; i < angles.size(); ++i) {
        if (angles[i] - angles[i - 1] < 0.01f) offsets.push_back(angles[i] - 20.0f);
      }
    }
    RunFrames(1, 1.0 / 60.0);
  }
  // 5 s at one ring per 0.3 s plus a frame, twice; after 100 the turn starts at 0 again.
  ASSERT_EQ(offsets.size(), 32u);
  for (size_t k = 0; k < offsets.size(); ++k) EXPECT_NEAR(offsets[k], 5.0f * (k % 21), 0.01f) << "ring " << k;
}

}  // namespace
}  // namespace zr
