/*
 * Builds small scenes in a fresh engine and checks how the physics components behave on top of
 * Box2D. Most tests make an inactive object, add body, colliders and a ContactLog, and then
 * activate it, so that it enters the world fully set up. Ticks of 0.02 s run one physics step
 * each, and the logs then hold the enter and exit hooks by the other object's name. The query
 * tests need no ticks: they ask Physics2D directly and expect it to know the latest transforms and
 * switches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "contact_log.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/box_collider2d.hpp"
#include "platform/physics/capsule_collider2d.hpp"
#include "platform/physics/circle_collider2d.hpp"
#include "platform/physics/edge_collider2d.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/polygon_collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace zr::test {
namespace {

// Pushes its body with a steady force in every physics step.
class SteadyPush : public Component {
  ZR_CLASS(SteadyPush)

 public:
  // Stays zero until a test sets it, and can be changed between steps.
  Vector2 force{};
  // A force acts for one step only, so it is added anew each time. The object must carry a
  // Rigidbody2D, as the result of the lookup is used unchecked.
  void OnFixedUpdate() override { GetObject()->GetComponent<Rigidbody2D>()->AddForce(force, ForceMode2D::Force); }
};
ZR_REGISTER_CLASS(SteadyPush);

// The object owns the body; the returned pointer is only borrowed. The tests call this while the
// object is inactive, so type, mass and damping are set before the body enters the world.
Rigidbody2D* AddBody(Object* o, Rigidbody2D::BodyType type, float mass = 1.0f, float damping = 0.0f) {
  auto* rb = o->AddComponent<Rigidbody2D>();
  rb->SetBodyType(type);
  rb->SetMass(mass);
  rb->SetLinearDamping(damping);
  return rb;
}

// The offset is in the object's own space, so the object's scale and rotation act on it too.
BoxCollider2D* AddBox(Object* o, Vector2 size, bool trigger = false, Vector2 offset = {}) {
  auto* box = o->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetTrigger(trigger);
  box->SetOffset(offset);
  return box;
}

CircleCollider2D* AddCircle(Object* o, float radius, bool trigger = false) {
  auto* circle = o->AddComponent<CircleCollider2D>();
  circle->SetRadius(radius);
  circle->SetTrigger(trigger);
  return circle;
}

// With F = 16, m = 2 and d = 4 the limit is 16 / (2 * 4) = 2. The first step gives only 0.02 * 8 /
// 1.08, about 0.15.
TEST(PhysicsWorld, SteadyForceReachesTheSpeedDampingAllows) {
  Engine engine;
  Object* player = MakeObject("Player", {0, 0});
  AddBody(player, Rigidbody2D::BodyType::Dynamic, 2.0f, 4.0f);
  AddCircle(player, 0.4f);
  player->AddComponent<SteadyPush>()->force = {16.0f, 0.0f};
  player->SetActive(true);

  RunSteps(engine, 250);
  // Box2D damps v by 1 / (1 + h d) each step: the steady speed is F / (m d) = 2.
  const Rigidbody2D* rb = player->GetComponent<Rigidbody2D>();
  EXPECT_NEAR(rb->Velocity().x, 2.0f, 0.02f);
  EXPECT_NEAR(rb->Velocity().y, 0.0f, 1e-5f);
  // The body wrote its pose back: about five seconds at up to 2 units per second.
  EXPECT_GT(player->GetTransform().Position().x, 8.0f);
  // Transform and body must agree after a step, since game code reads one and physics the other.
  EXPECT_NEAR(player->GetTransform().Position().x, rb->Position().x, 1e-5f);

  // Without the push the damping brings it to rest.
  player->GetComponent<SteadyPush>()->SetEnabled(false);
  // Each step divides the speed by 1.08, so 200 steps bring 2 down to less than a millionth.
  RunSteps(engine, 200);
  EXPECT_LT(rb->Velocity().Magnitude(), 0.01f);
}

TEST(PhysicsWorld, ImpulseChangesVelocityAtOnceAndForceWaitsForTheStep) {
  Engine engine;
  Object* crate = MakeObject("Crate", {0, 0});
  Rigidbody2D* rb = AddBody(crate, Rigidbody2D::BodyType::Dynamic, 4.0f);
  AddBox(crate, {1, 1});
  crate->SetActive(true);

  // An impulse divides by the mass at once, without a step: 20 / 4 = 5.
  rb->AddForce({20.0f, 0.0f}, ForceMode2D::Impulse);
  EXPECT_FLOAT_EQ(rb->Velocity().x, 5.0f);
  // Clears the speed left by the impulse, so the next checks see the force alone.
  rb->SetVelocity({});
  // A force added between steps (an explosion in an update) acts once, in the next step.
  rb->AddForce({200.0f, 0.0f});
  EXPECT_FLOAT_EQ(rb->Velocity().x, 0.0f);
  RunSteps(engine, 1);
  EXPECT_NEAR(rb->Velocity().x, 200.0f * 0.02f / 4.0f, 1e-4f);
  // No force was added for this step. A speed still at 1, not 2, shows that the earlier one was
  // used up.
  RunSteps(engine, 1);
  EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-4f);
}

TEST(PhysicsWorld, VelocitySetBeforeTheBodyEntersIsKept) {
  // A pooled projectile's own OnEnable may run before its body's.
  Engine engine;
  Object* bullet = MakeObject("Bullet", {0, 0});
  auto* rb = bullet->AddComponent<Rigidbody2D>();
  AddCircle(bullet, 0.1f);
  // The object is not in play yet, so the velocity has to be kept until activation and applied
  // then.
  rb->SetVelocity({12.0f, 0.0f});
  bullet->SetActive(true);
  // 50 steps are one second, so a speed of 12 covers 12 units.
  RunSteps(engine, 50);
  EXPECT_NEAR(bullet->GetTransform().Position().x, 12.0f, 0.01f);

  // Back from the pool somewhere else: at the new place and at rest.
  bullet->SetActive(false);
  bullet->GetTransform().SetPosition({-5.0f, 3.0f, 0.0f});
  bullet->SetActive(true);
  // The speed of the earlier life must not carry over into the next one.
  EXPECT_EQ(rb->Velocity(), Vector2{});
  RunSteps(engine, 1);
  EXPECT_NEAR(bullet->GetTransform().Position().x, -5.0f, 1e-5f);
  // The two queries show that the collider went along with the object and left nothing behind
  // where the first flight ended.
  EXPECT_EQ(Physics2D::OverlapCircleAll({-5.0f, 3.0f}, 0.05f).size(), 1u);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({12.0f, 0.0f}, 0.05f).empty());
}

// How the mover crosses the zone.
enum class Mover { DynamicByVelocity, KinematicByTransform, BodilessByTransform };

// The same test runs once per way of moving, since hooks have to come out alike whichever side
// carries a body.
class TriggerCrossing : public ::testing::TestWithParam<Mover> {};

// The zone covers x from 4 to 6 and the zombie has a radius of 0.5, so they touch while its centre
// lies between about 3.5 and 6.5.
TEST_P(TriggerCrossing, EnterOnceAndExitOnce) {
  Engine engine;
  Object* zone = MakeObject("Zone", {5, 0});
  AddBox(zone, {2, 2}, true);
  auto* zone_log = zone->AddComponent<ContactLog>();
  zone->SetActive(true);

  Object* zombie = MakeObject("Zombie", {0, 0});
  // The third kind of mover gets no body at all, only its collider, and must still be noticed by
  // the zone.
  if (GetParam() == Mover::DynamicByVelocity) AddBody(zombie, Rigidbody2D::BodyType::Dynamic);
  if (GetParam() == Mover::KinematicByTransform) AddBody(zombie, Rigidbody2D::BodyType::Kinematic);
  AddCircle(zombie, 0.5f);
  auto* zombie_log = zombie->AddComponent<ContactLog>();
  zombie->SetActive(true);

  for (int frame = 0; frame < 100; ++frame) {
    // Ten units in two seconds, through the zone and out again.
    if (GetParam() == Mover::DynamicByVelocity) {
      // Set again in every frame to hold the speed. 5 * 0.02 = 0.1 units a frame, the same pace as
      // the movers below that write their position.
      zombie->GetComponent<Rigidbody2D>()->SetVelocity({5.0f, 0.0f});
    } else {
      zombie->GetTransform().SetPosition({0.1f * static_cast<float>(frame + 1), 0.0f, 0.0f});
    }
    engine.Tick(0.02);
    // After 51 moves of 0.1 the zombie stands near x = 5.1, well inside: the enter has been heard
    // and no exit yet.
    if (frame == 50) {
      EXPECT_EQ(zone_log->trigger_enters, std::vector<std::string>{"Zombie"});
      EXPECT_TRUE(zone_log->trigger_exits.empty());
    }
  }
  EXPECT_EQ(zone_log->trigger_enters, std::vector<std::string>{"Zombie"});
  EXPECT_EQ(zone_log->trigger_exits, std::vector<std::string>{"Zombie"});
  EXPECT_EQ(zombie_log->trigger_enters, std::vector<std::string>{"Zone"});
  EXPECT_EQ(zombie_log->trigger_exits, std::vector<std::string>{"Zone"});
  EXPECT_TRUE(zone_log->collision_enters.empty());
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerCrossing,
                         ::testing::Values(Mover::DynamicByVelocity, Mover::KinematicByTransform,
                                           Mover::BodilessByTransform));

// A trigger carried by a kinematic body (a bite zone) passing a still crate, through
// a horde of solid kinematic pieces that overlap each other and the zone.
TEST(PhysicsWorld, AMovingTriggerMeetsStillSolidsAndSolidsNeverMakeTriggerPairs) {
  Engine engine;
  Object* crate = MakeObject("Crate", {5, 0});
  // The crate has no rigid body of its own, so this pairs a moving trigger with a still solid.
  AddBox(crate, {1, 1});
  auto* crate_log = crate->AddComponent<ContactLog>();
  crate->SetActive(true);
  std::vector<ContactLog*> horde;
  for (int i = 0; i < 3; ++i) {
    // Centres at 2.0, 2.3 and 2.6 with a radius of 0.5 keep the three walkers overlapping all the
    // time.
    Object* z = MakeObject("Walker", {2.0f + 0.3f * static_cast<float>(i), 0});
    AddBody(z, Rigidbody2D::BodyType::Kinematic);
    AddCircle(z, 0.5f);
    horde.push_back(z->AddComponent<ContactLog>());
    z->SetActive(true);
  }
  Object* bite = MakeObject("Bite", {0, 0});
  AddBody(bite, Rigidbody2D::BodyType::Kinematic);
  AddCircle(bite, 0.5f, true);
  auto* bite_log = bite->AddComponent<ContactLog>();
  bite->SetActive(true);

  for (int frame = 0; frame < 100; ++frame) {
    bite->GetTransform().SetPosition({0.1f * static_cast<float>(frame + 1), 0.0f, 0.0f});
    for (ContactLog* z : horde) {
      // The walkers shuffle on the spot, always overlapping each other.
      const Vector3 p = z->GetTransform().Position();
      // Changing y in every frame keeps the walkers moving, so their overlaps are looked at again
      // and again and not just once at the start.
      z->GetTransform().SetPosition({p.x, frame % 2 ? 0.05f : -0.05f, 0.0f});
    }
    engine.Tick(0.02);
  }
  EXPECT_EQ(crate_log->trigger_enters, std::vector<std::string>{"Bite"});
  EXPECT_EQ(crate_log->trigger_exits, std::vector<std::string>{"Bite"});
  // Enters come in the order of the path: the walkers are met from about x = 1 on, the crate only
  // at x = 4, where 4 + 0.5 reaches its left face at 4.5.
  EXPECT_EQ(bite_log->trigger_enters, (std::vector<std::string>{"Walker", "Walker", "Walker", "Crate"}));
  for (ContactLog* z : horde) {
    EXPECT_EQ(z->trigger_enters, std::vector<std::string>{"Bite"});
    // Box2D makes no contacts between two kinematic bodies, so the walkers never collide with each
    // other.
    EXPECT_TRUE(z->collision_enters.empty());
  }
}

TEST(PhysicsWorld, SolidContactIsOneCollisionEnterOnEachSide) {
  Engine engine;
  Object* wall = MakeObject("Wall", {3, 0});
  // A capsule lying across the path: three fixtures, still one collider.
  auto* capsule = wall->AddComponent<CapsuleCollider2D>();
  capsule->SetSize({0.6f, 4.0f});
  auto* wall_log = wall->AddComponent<ContactLog>();
  wall->SetActive(true);

  Object* ball = MakeObject("Ball", {0, 0.2f});
  // The velocity is given before activation and starts the ball towards the wall at 6 units per
  // second.
  AddBody(ball, Rigidbody2D::BodyType::Dynamic)->SetVelocity({6.0f, 0.0f});
  AddCircle(ball, 0.3f);
  auto* ball_log = ball->AddComponent<ContactLog>();
  ball->SetActive(true);

  RunSteps(engine, 60);
  // Enters are counted per pair of colliders. Counting fixtures could log the ball several times.
  EXPECT_EQ(wall_log->collision_enters, std::vector<std::string>{"Ball"});
  EXPECT_EQ(ball_log->collision_enters, std::vector<std::string>{"Wall"});
  // The ball has not passed the wall: its centre stays left of the capsule's near side at 2.7.
  EXPECT_LT(ball->GetTransform().Position().x, 3.0f - 0.3f);
}

TEST(PhysicsWorld, ObjectDespawnedInsideAHookHearsNothingMore) {
  // A bullet overlapping two enemies in one step damages only the first.
  Engine engine;
  for (const char* name : {"EnemyA", "EnemyB"}) {
    // Both enemies stand on the same spot, so the bullet reaches them in the same step and two
    // enters are due together.
    Object* enemy = MakeObject(name, {2, 0});
    AddBox(enemy, {1, 1}, true);
    enemy->AddComponent<ContactLog>();
    enemy->SetActive(true);
  }
  Object* bullet = MakeObject("Bullet", {0, 0});
  AddBody(bullet, Rigidbody2D::BodyType::Dynamic)->SetVelocity({10.0f, 0.0f});
  AddCircle(bullet, 0.1f, true);
  auto* bullet_log = bullet->AddComponent<ContactLog>();
  // The first enter switches the bullet off from inside its own hook, while the second is still to
  // be delivered.
  bullet_log->deactivate_on_enter = true;
  bullet->SetActive(true);

  // At 0.2 units a step the bullet would pass both enemies within 30 steps if it stayed in play.
  RunSteps(engine, 30);
  EXPECT_EQ(bullet_log->trigger_enters.size(), 1u);
  // The bullet is inactive by the time its exit is due, so it does not hear it.
  EXPECT_TRUE(bullet_log->trigger_exits.empty());
  int enemies_hit = 0;
  for (const char* name : {"EnemyA", "EnemyB"}) {
    auto* log = engine.ActiveScene().Find(name)->GetComponent<ContactLog>();
    // The enemy the bullet reached hears it, and its exit when the bullet left play;
    // the other one never heard of it.
    EXPECT_EQ(log->trigger_enters.size(), log->trigger_exits.size()) << name;
    enemies_hit += static_cast<int>(log->trigger_enters.size());
  }
  // Which of the two enemies is hit is left open; only the sum is fixed.
  EXPECT_EQ(enemies_hit, 1);

  // Spawned again on top of an enemy: enters on the next step.
  bullet_log->trigger_enters.clear();
  // With the switch off the bullet survives its first enter and so hears both enemies.
  bullet_log->deactivate_on_enter = false;
  bullet->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
  bullet->SetActive(true);
  RunSteps(engine, 2);
  EXPECT_EQ(bullet_log->trigger_enters.size(), 2u);
}

TEST(PhysicsWorld, HooksGoToTheBodysObjectForAChildCollider) {
  Engine engine;
  Object* zone = MakeObject("Zone", {0, 0});
  AddBox(zone, {4, 4}, true);
  zone->SetActive(true);
  Object* player = MakeObject("Player", {0, 0});
  AddBody(player, Rigidbody2D::BodyType::Dynamic);
  auto* root_log = player->AddComponent<ContactLog>();
  // Created under an inactive parent, the child enters play together with the player.
  Object* feet = engine.CreateObject("Feet", player);
  AddCircle(feet, 0.3f);
  auto* feet_log = feet->AddComponent<ContactLog>();
  player->SetActive(true);

  RunSteps(engine, 2);
  // Feet has no body of its own, so its collider joins the body of the player above it.
  EXPECT_EQ(feet->GetComponent<CircleCollider2D>()->AttachedRigidbody(), player->GetComponent<Rigidbody2D>());
  // Both objects hear the contact: the one with the collider and the one with the body.
  EXPECT_EQ(feet_log->trigger_enters, std::vector<std::string>{"Zone"});
  EXPECT_EQ(root_log->trigger_enters, std::vector<std::string>{"Zone"});
}

TEST(PhysicsWorld, LayerMatrixKeepsIgnoredPairsApart) {
  Engine engine;
  const int player_layer = 6;
  const int bullet_layer = 10;
  // Set here explicitly, so the test holds whatever the project settings say about this pair.
  PhysicsWorld::Current().Matrix().SetCollides(player_layer, bullet_layer, false);
  Object* player = MakeObject("Player", {2, 0}, player_layer);
  AddBox(player, {1, 1});
  auto* log = player->AddComponent<ContactLog>();
  player->SetActive(true);
  Object* bullet = MakeObject("Bullet", {0, 0}, bullet_layer);
  AddBody(bullet, Rigidbody2D::BodyType::Dynamic)->SetVelocity({10.0f, 0.0f});
  AddCircle(bullet, 0.1f);
  bullet->SetActive(true);
  RunSteps(engine, 30);
  EXPECT_TRUE(log->collision_enters.empty());
  // 30 steps at 0.2 units make 6, past the player's box from 1.5 to 2.5: the bullet was not held
  // up.
  EXPECT_GT(bullet->GetTransform().Position().x, 4.0f);
  // Moved to a layer that meets players while in play, it hits on the way back.
  bullet->SetLayer(0);
  bullet->GetComponent<Rigidbody2D>()->SetVelocity({-10.0f, 0.0f});
  RunSteps(engine, 30);
  EXPECT_EQ(log->collision_enters, std::vector<std::string>{"Bullet"});
  // The bullet came from the right and stopped there. Its centre cannot get below the box's right
  // face at 2.5.
  EXPECT_GT(bullet->GetTransform().Position().x, 2.5f);
}

// This test sets no pair itself, so the answers are those the world starts with.
TEST(PhysicsWorld, ProjectMatrixComesFromTheSettings) {
  Engine engine;
  const LayerCollisionMatrix& m = PhysicsWorld::Current().Matrix();
  EXPECT_FALSE(m.Collides(10, 6));  // player shots and players
  EXPECT_FALSE(m.Collides(3, 8));   // trigger zones and enemies
  EXPECT_TRUE(m.Collides(3, 6));    // trigger zones and players
  EXPECT_TRUE(m.Collides(0, 8));
}

TEST(PhysicsQueries, RayTowardsATargetBehindAWallMeetsTheWallFirst) {
  Engine engine;
  Object* wall = MakeObject("Wall", {5, 0}, 12);
  AddBox(wall, {1, 4});
  wall->SetActive(true);
  Object* enemy = MakeObject("Enemy", {10, 0}, 8);
  AddCircle(enemy, 0.5f);
  enemy->SetActive(true);

  // The direction has length 2, yet the distances below are in world units, so its length must not
  // scale them. The mask has one bit for each layer asked for.
  const auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 20.0f, (1 << 12) | (1 << 8));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object, wall);
  // The wall is one unit wide around x = 5, so its near face lies at 4.5. The enemy's near side is
  // at 10 - 0.5 = 9.5.
  EXPECT_NEAR(hits[0].distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4f);
  EXPECT_EQ(hits[1].object, enemy);
  EXPECT_NEAR(hits[1].distance, 9.5f, 1e-4f);
  EXPECT_FALSE(hits[1].is_trigger);

  // With only the enemy's layer in the mask, the wall in front neither appears nor blocks the ray.
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 20.0f, 1 << 8).size(), 1u);
  // A length of 4 ends before the wall's face at 4.5.
  EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {1, 0}, 4.0f).empty());
  // A ray starting inside the wall reports it at once.
  const auto inside = Physics2D::RaycastAll({5, 1}, {1, 0}, 20.0f, 1 << 12);
  ASSERT_EQ(inside.size(), 1u);
  // No surface is crossed at the start, so the hit has distance zero and the ray's own origin as
  // its point.
  EXPECT_EQ(inside[0].distance, 0.0f);
  EXPECT_EQ(inside[0].point, (Vector2{5, 1}));
}

TEST(PhysicsQueries, OverlapCircleReportsTriggersAndEachCollider) {
  Engine engine;
  Object* enemy = MakeObject("Enemy", {1, 0}, 8);
  AddBox(enemy, {1, 1});
  AddCircle(enemy, 0.8f);
  enemy->SetActive(true);
  Object* pickup = MakeObject("Pickup", {-1, 0});
  AddCircle(pickup, 0.3f, true);
  pickup->SetActive(true);
  Object* far_away = MakeObject("Far", {10, 0}, 8);
  AddCircle(far_away, 0.3f);
  far_away->SetActive(true);

  const auto all = Physics2D::OverlapCircleAll({0, 0}, 1.0f);
  // The enemy counts twice because results are per collider, not per object. The expected order is
  // that in which the colliders were added.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], enemy->GetComponent<BoxCollider2D>());
  EXPECT_EQ(all[1], enemy->GetComponent<CircleCollider2D>());
  EXPECT_EQ(all[2], pickup->GetComponent<CircleCollider2D>());
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.0f, 1 << 8).size(), 2u);
  EXPECT_EQ(Physics2D::OverlapBoxAll({-1, 0}, {1, 1}).size(), 1u);

  // A collider being destroyed or deactivated drops out at once.
  engine.Destroy(pickup);
  // No tick follows the destroy and the disable, so the query itself must leave both out; only the
  // enemy's box remains.
  enemy->GetComponent<CircleCollider2D>()->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.0f).size(), 1u);
}

// No step runs between the write and the queries, so a query has to bring moved colliders up to
// date before it searches.
TEST(PhysicsQueries, QueriesSeeTransformWritesAtOnce) {
  Engine engine;
  Object* crate = MakeObject("Crate", {0, 0});
  AddBox(crate, {1, 1});
  crate->SetActive(true);
  crate->GetTransform().SetPosition({7.0f, 7.0f, 0.0f});
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.2f).empty());
  EXPECT_EQ(Physics2D::OverlapCircleAll({7, 7}, 0.2f).size(), 1u);
}

TEST(PhysicsQueries, CircleCastStopsAtTheWallAndCountsAStartOverlap) {
  Engine engine;
  Object* wall = MakeObject("Wall", {0, 0});
  auto* edge = wall->AddComponent<EdgeCollider2D>();
  // The edge is a line without thickness at x = 4. A circle of radius 1 is stopped when its centre
  // has travelled 4 - 1 = 3.
  edge->SetPoints({{4, -5}, {4, 5}});
  wall->SetActive(true);
  Object* zone = MakeObject("Zone", {0, 0});
  AddCircle(zone, 0.5f, true);
  zone->SetActive(true);

  const auto hits = Physics2D::CircleCastAll({0, 0}, 1.0f, {1, 0}, 10.0f);
  ASSERT_EQ(hits.size(), 2u);
  // The zone already overlaps the circle at its start and is reported first, at distance zero,
  // though it is a trigger.
  EXPECT_EQ(hits[0].object, zone);
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_TRUE(hits[0].is_trigger);
  EXPECT_EQ(hits[1].object, wall);
  EXPECT_NEAR(hits[1].distance, 3.0f, 0.02f);
  // 2.5 is short of the 3 needed for the wall, and a cast to the left moves away from it. Both
  // still find the zone.
  EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, 1.0f, {1, 0}, 2.5f).size(), 1u);
  EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, 1.0f, {-1, 0}, 10.0f).size(), 1u);
}

TEST(PhysicsShapes, MirroredAndRotatedObjectsKeepTheirShapes) {
  Engine engine;
  // An L-shaped concave polygon reaching to the right, on an object mirrored in x.
  Object* prop = MakeObject("Prop", {0, 0});
  // A negative scale turns the order of the points round, and Box2D wants polygons
  // counterclockwise, so the shape cannot simply take the scaled points as they are.
  prop->GetTransform().SetLocalScale({-2.0f, 1.0f, 1.0f});
  auto* poly = prop->AddComponent<PolygonCollider2D>();
  // Box2D polygons are convex, so this outline has to be split into pieces. A plain hull would
  // fill the notch.
  poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  AddBox(prop, {1, 1}, false, {3, 0});
  prop->SetActive(true);

  // Mirrored, with x doubled: the L covers x in [-4, 0]; the notch is empty.
  EXPECT_EQ(Physics2D::OverlapCircleAll({-3.5f, 0.5f}, 0.1f).size(), 1u);
  EXPECT_EQ(Physics2D::OverlapCircleAll({-1.0f, 1.5f}, 0.1f).size(), 1u);
  // Undoing the scale gives (1.5, 1.5), which lies in the notch of the L.
  EXPECT_TRUE(Physics2D::OverlapCircleAll({-3.0f, 1.5f}, 0.1f).empty());
  EXPECT_TRUE(Physics2D::OverlapCircleAll({1.0f, 0.5f}, 0.1f).empty());
  // The box's offset mirrors too, and its size scales.
  EXPECT_EQ(Physics2D::OverlapCircleAll({-6.0f, 0.0f}, 0.1f).size(), 1u);
  // The offset 3 becomes -6 and the width 1 becomes 2, so the box reaches from -7 to -5. At its
  // old width it would end at -6.5 and miss this point.
  EXPECT_EQ(Physics2D::OverlapCircleAll({-6.9f, 0.0f}, 0.05f).size(), 1u);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({6.0f, 0.0f}, 0.1f).empty());

  // Unmirrored by a scale write: the shapes follow before the next query.
  prop->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  // The offset is back at 3, so the box now covers x from 2.5 to 3.5.
  EXPECT_EQ(Physics2D::OverlapCircleAll({3.0f, 0.0f}, 0.1f).size(), 1u);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({-6.0f, 0.0f}, 0.1f).empty());
  // Turned a quarter: the box offset (3, 0) now points up.
  prop->GetTransform().SetRotation(90.0f);
  // A positive angle turns counterclockwise, which takes (3, 0) to (0, 3).
  EXPECT_EQ(Physics2D::OverlapCircleAll({0.0f, 3.0f}, 0.1f).size(), 1u);
}

TEST(PhysicsShapes, SpinningChildColliderKeepsItsContacts) {
  // Knives on a pivot turning under the player: each enemy is entered once.
  Engine engine;
  Object* enemy = MakeObject("Enemy", {0, 0});
  AddBox(enemy, {0.5f, 0.5f}, true);
  auto* enemy_log = enemy->AddComponent<ContactLog>();
  enemy->SetActive(true);
  Object* player = MakeObject("Player", {0, 0});
  AddBody(player, Rigidbody2D::BodyType::Dynamic);
  Object* pivot = engine.CreateObject("Weapons", player);
  // The knife hangs two levels below the body, and only the pivot between them turns.
  Object* knife = engine.CreateObject("Knife_1", pivot);
  // With an offset of 0.2 and a radius of 0.5 the knife covers the enemy's centre at every angle,
  // so any exit would be a false one.
  knife->GetTransform().SetLocalPosition({0.2f, 0.0f, 0.0f});
  AddCircle(knife, 0.5f, true);
  player->SetActive(true);

  for (int frame = 0; frame < 60; ++frame) {
    // 60 frames of 6 degrees make one full turn. Each changes the knife's place on the body, and
    // the contact has to outlive that.
    pivot->GetTransform().Rotate(6.0f);
    engine.Tick(0.02);
  }
  EXPECT_EQ(enemy_log->trigger_enters, std::vector<std::string>{"Knife_1"});
  EXPECT_TRUE(enemy_log->trigger_exits.empty());
}

TEST(PhysicsShapes, DisablingTheBodyLeavesTheColliderOnItsOwnStaticBody) {
  Engine engine;
  Object* crate = MakeObject("Crate", {0, 0});
  auto* rb = AddBody(crate, Rigidbody2D::BodyType::Dynamic);
  auto* box = AddBox(crate, {1, 1});
  crate->SetActive(true);
  EXPECT_EQ(box->AttachedRigidbody(), rb);
  rb->SetEnabled(false);
  // The collider stays in the world without its rigid body, now on a static Box2D body and with no
  // Rigidbody2D to name.
  EXPECT_TRUE(box->IsInWorld());
  EXPECT_EQ(box->AttachedRigidbody(), nullptr);
  EXPECT_EQ(box->Body()->GetType(), b2_staticBody);
  rb->SetEnabled(true);
  EXPECT_EQ(box->AttachedRigidbody(), rb);
  crate->SetActive(false);
  EXPECT_FALSE(box->IsInWorld());
  // No Box2D body may be left over, neither the rigid body's nor the static one the collider used
  // meanwhile.
  EXPECT_EQ(PhysicsWorld::Current().Box2D().GetBodyCount(), 0);
}

}  // namespace
}  // namespace zr::test
