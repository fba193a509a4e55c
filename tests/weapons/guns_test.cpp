// Guns: rate of fire, bursts, pellets, fans, spread and the facing of the muzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundations/damage_box.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/time.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/resources.hpp"
#include "shared/combat/abstract_gun.hpp"
#include "weapons/guns/gun.hpp"
#include "weapons/projectiles/bullet.hpp"

namespace zr {
namespace {

// Every test gets its own engine and therefore an empty world. MakeGun builds a gun from a test
// template, the test pulls it through Shoot with the shared packet, Run advances the clock, and
// Shots or OnShotFired shows what came out.
class GunTest : public ::testing::Test {
 protected:
  // With a parent the gun takes on the parent's transform, which is how the mirrored test flips
  // it; without one it stands at the origin, unrotated.
  AbstractGun* MakeGun(const std::string& name, Object* parent = nullptr) {
    const Object* tmpl = Resources::LoadTemplate("Prefabs/WeaponTest/" + name);
    Object* gun = parent ? Instantiate(*tmpl, parent) : Instantiate(*tmpl, Vector3{}, 0.0f);
    return gun->GetComponent<AbstractGun>();
  }
  // Live projectiles with the packet they carry.
  std::vector<Bullet*> Shots() { return engine.FindObjectsOfType<Bullet>(); }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // loses no tick: 0.1 s is 6 ticks, 0.5 s is 30.
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine.Tick(1.0 / 60.0);
  }
  static float Heading(const Object& o) {
    const Vector2 r = o.GetTransform().Right();
    return std::atan2(r.y, r.x) * math::kRadToDeg;
  }

  Engine engine;
  DamageBox packet;
};

TEST_F(GunTest, RateAndSpreadKeepTheirBounds) {
  AbstractGun* gun = MakeGun("Gun");
  struct Case {
    float rate, stored_rate, spread, stored_spread;
  };
  // The first case lies below both limits and is raised to them, 0.05 to 0.09 and -3 to 0. The
  // second is in range and must come back unchanged.
  for (const Case c : {Case{0.05f, 0.09f, -3, 0}, Case{0.3f, 0.3f, 4, 4}}) {
    gun->SetShootingRate(c.rate);
    gun->SetAccuracyOfFire(c.spread);
    EXPECT_FLOAT_EQ(gun->ShootingRate(), c.stored_rate);
    EXPECT_FLOAT_EQ(gun->AccuracyOfFire(), c.stored_spread);
  }
}

TEST_F(GunTest, TheCooldownLetsOneShotThroughPerRateAndEveryProjectileCarriesThePacket) {
  AbstractGun* gun = MakeGun("Gun");  // 0.8 s between shots
  int volleys = 0;
  gun->OnShotFired.Add(this, [&volleys] { ++volleys; });
  Run(1.0 / 60.0);
  gun->Shoot(packet);
  Run(0.5);
  EXPECT_FALSE(gun->IsCanShoot());
  // This pull comes 0.5 s into the 0.8 s cooldown and is dropped, not queued. The next comes at
  // 0.9 s and fires, so three pulls give two volleys.
  gun->Shoot(packet);
  EXPECT_EQ(volleys, 1);
  Run(0.4);
  gun->Shoot(packet);
  EXPECT_EQ(volleys, 2);
  const auto shots = Shots();
  ASSERT_EQ(shots.size(), 2u);
  for (const Bullet* b : shots) {
    ASSERT_NE(b->Damage(), nullptr);
    EXPECT_FLOAT_EQ(b->Damage()->Damage(), packet.Damage());
  }
  // The muzzle fire is kept until its effect has finished and gone back to the pool.
  EXPECT_FALSE(static_cast<Gun*>(gun)->BurstObjects().empty());
  Run(0.3);
  EXPECT_TRUE(static_cast<Gun*>(gun)->BurstObjects().empty());
}

TEST_F(GunTest, ABurstFiresThreeVolleysATenthApartFromOnePull) {
  AbstractGun* gun = MakeGun("BurstGun");
  std::vector<std::uint64_t> frames;
  gun->OnShotFired.Add(this, [&frames] { frames.push_back(Time::FrameCount()); });
  Run(1.0 / 60.0);
  gun->Shoot(packet);
  Run(0.5);
  ASSERT_EQ(frames.size(), 3u);
  // A tenth of a second is 6 frames at 60 per second, so the whole burst takes 12 of the 30 frames
  // run after the single pull.
  EXPECT_EQ(frames[1] - frames[0], 6u);
  EXPECT_EQ(frames[2] - frames[1], 6u);
  EXPECT_EQ(Shots().size(), 3u);
}

TEST_F(GunTest, PelletCountsOutsideTheAllowedRangeBecomeOne) {
  struct Case {
    const char* gun;
    std::size_t pellets;
  };
  for (const Case c : {Case{"ShotGun", 6}, Case{"ShotGun20", 20}, Case{"ShotGun25", 1}}) {
    // A new engine per case keeps the previous gun's bullets out of the count. Shots would ask the
    // fixture's engine, so the search goes to this one directly.
    Engine fresh;
    AbstractGun* gun = MakeGun(c.gun);
    gun->Shoot(packet);
    EXPECT_EQ(fresh.FindObjectsOfType<Bullet>().size(), c.pellets) << c.gun;
  }
}

TEST_F(GunTest, AFanIsThreeShotsFifteenDegreesApartWhateverTheSpread) {
  AbstractGun* gun = MakeGun("Fan");  // spread 30 degrees, ignored
  gun->Shoot(packet);
  std::vector<float> headings;
  for (const Bullet* b : Shots()) headings.push_back(Heading(*b->GetObject()));
  // Sorting makes the check independent of the order in which the bullets are found.
  std::sort(headings.begin(), headings.end());
  ASSERT_EQ(headings.size(), 3u);
  EXPECT_NEAR(headings[0], -15.0f, 1e-3);
  EXPECT_NEAR(headings[1], 0.0f, 1e-3);
  EXPECT_NEAR(headings[2], 15.0f, 1e-3);
}

TEST_F(GunTest, AMirroredMuzzleFiresTheOtherWayAndShotsStayWithinTheSpread) {
  Object* body = engine.CreateObject("Body");
  body->GetTransform().SetLocalScale({-1, 1, 1});
  AbstractGun* gun = MakeGun("Gun", body);  // spread 2 degrees
  // The gun's own 0.8 s would swallow most of the ten pulls below; at 0.09 s each 0.1 s step
  // outlasts the cooldown.
  gun->SetShootingRate(0.09f);
  const Object* muzzle = gun->GetObject()->Find("Muzzle");
  const float muzzle_heading = Heading(*muzzle);
  for (int i = 0; i < 10; ++i) {
    gun->Shoot(packet);
    Run(0.1);
  }
  const auto shots = Shots();
  ASSERT_EQ(shots.size(), 10u);
  for (const Bullet* b : shots) {
    // The muzzle's right vector does not show the mirroring, so the shots are expected half a turn
    // from it. DeltaAngle takes the short way round: 180 against -179 is 1 degree off, not 359.
    const float off = std::fabs(math::DeltaAngle(muzzle_heading + 180.0f, Heading(*b->GetObject())));
    EXPECT_LE(off, 2.0f + 1e-3f);
  }
}

}  // namespace
}  // namespace zr
