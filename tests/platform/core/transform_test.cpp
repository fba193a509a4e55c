#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/object.hpp"

namespace zr {
namespace {

void ExpectNear(Vector2 a, Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

// Where a sprite's own +x axis (the barrel) points on screen.
Vector2 DrawnBarrel(const Object& o) { return o.GetTransform().WorldMatrix().ApplyVector({1, 0}).Normalized(); }

class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(TransformTest, WorldPoseFollowsParentsAndKeepsDepth) {
  Object* parent = engine.CreateObject("parent");
  Object* child = engine.CreateObject("child", parent);
  parent->GetTransform().SetLocalPosition({10, 0, -10});
  parent->GetTransform().SetLocalRotation(90);
  child->GetTransform().SetLocalPosition({1, 0, 2});
  EXPECT_NEAR(child->GetTransform().Position().x, 10, 1e-4f);
  EXPECT_NEAR(child->GetTransform().Position().y, 1, 1e-4f);
  EXPECT_FLOAT_EQ(child->GetTransform().Position().z, -8);
  child->GetTransform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child->GetTransform().LocalPosition().y, 10, 1e-4f);
  EXPECT_FLOAT_EQ(child->GetTransform().LocalPosition().z, 10);
  child->GetTransform().SetRotation(-30);
  EXPECT_NEAR(child->GetTransform().Rotation(), 330, 1e-3f);
}

// A drone mirrored to face left aims at a target up-left by turning its gun slot to
// a - 180; the muzzle, whose world x scale is negative, turns its shots by -180.
TEST_F(TransformTest, MirroredDroneAimsUpLeftWithBarrelAndShotsTogether) {
  Object* drone = engine.CreateObject("drone");
  drone->GetTransform().SetLocalScale({-1, 1, 1});
  Object* slot = engine.CreateObject("slot", drone);
  Object* muzzle = engine.CreateObject("muzzle", slot);
  muzzle->GetTransform().SetLocalPosition({0.5f, 0, 0});
  const float a = 135.0f;  // up-left
  slot->GetTransform().SetRotation(a - 180.0f);
  const Vector2 want = Vector2{-1, 1}.Normalized();
  ExpectNear(DrawnBarrel(*slot), want);
  ASSERT_LT(muzzle->GetTransform().LossyScale().x, 0);
  const float shot = muzzle->GetTransform().Rotation() - 180.0f;
  ExpectNear({std::cos(shot * math::kDegToRad), std::sin(shot * math::kDegToRad)}, want);
  // The muzzle sits ahead of the barrel, up-left of the drone.
  const Vector3 m = muzzle->GetTransform().Position();
  EXPECT_LT(m.x, 0);
  EXPECT_GT(m.y, 0);
}

// A player facing left aims up-left by writing the gun slot's world rotation -theta:
// the gun is drawn up-left and a projectile spawned with the muzzle's rotation
// (turned by -180 because it is mirrored) leaves up-left.
TEST_F(TransformTest, PlayerFacingLeftDrawsAndShootsUpLeft) {
  Object* body = engine.CreateObject("body");
  body->GetTransform().SetLocalScale({-1, 1, 1});
  Object* slot = engine.CreateObject("slot", body);
  Object* muzzle = engine.CreateObject("muzzle", slot);
  const float theta = 45.0f;
  slot->GetTransform().SetRotation(-theta);
  EXPECT_NEAR(slot->GetTransform().Rotation(), 360 - theta, 1e-3f);
  ExpectNear(DrawnBarrel(*slot), Vector2{-1, 1}.Normalized());
  Object* bullet = engine.CreateObject("bullet");
  bullet->GetTransform().SetRotation(muzzle->GetTransform().Rotation());
  bullet->GetTransform().Rotate(-180.0f);
  ExpectNear(bullet->GetTransform().Right(), Vector2{-1, 1}.Normalized());
}

TEST_F(TransformTest, RightAndUpIgnoreScaleAndZeroScaleIsSafe) {
  Object* o = engine.CreateObject("o");
  o->GetTransform().SetLocalRotation(90);
  o->GetTransform().SetLocalScale({0, 0.15f, 0});
  ExpectNear(o->GetTransform().Right(), {0, 1});
  ExpectNear(o->GetTransform().Up(), {-1, 0});
  Object* child = engine.CreateObject("child", o);
  child->GetTransform().SetPosition({3, 4, 0});
  EXPECT_FALSE(std::isnan(child->GetTransform().LocalPosition().x));
  EXPECT_FALSE(std::isnan(child->GetTransform().Position().x));
}

TEST(AngleTest, TurnsTakeTheShorterArcAcrossTheSeam) {
  EXPECT_FLOAT_EQ(math::MoveTowardsAngle(170, -170, 5), 175);
  EXPECT_FLOAT_EQ(math::MoveTowardsAngle(170, -170, 50), 190);
  EXPECT_FLOAT_EQ(math::Repeat360(-30), 330);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, -1}), -90);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {-1, 0}), 180);
  EXPECT_EQ(Vector2{}.Normalized(), Vector2{});
}

}  // namespace
}  // namespace zr
