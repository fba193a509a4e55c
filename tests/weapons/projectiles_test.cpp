// Projectiles from the game's own templates: piercing bolts, sparks and their minis,
// cannon-ball blasts and homing rockets, in small worlds of walls and targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/damage_box.hpp"
#include "foundations/game_events.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/box_collider2d.hpp"
#include "platform/physics/circle_collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "weapons/projectiles/abstract_bullet.hpp"
#include "weapons/projectiles/bullet_spark.hpp"
#include "weapons/projectiles/rocket.hpp"

namespace zr {
namespace {

// Stands in for a stat block: every packet its receiver hands it.
class HitLog : public Component {
  ZR_CLASS(HitLog)
 public:
  // The three lists grow together, so the same index in each describes one hit.
  std::vector<float> damage;
  std::vector<bool> critical;
  std::vector<Object*> from;
  // The receiver must already be on the object when the log is enabled, which is why Target and
  // Wall add TakeDamage before HitLog.
  void OnEnable() override { GetObject()->GetComponent<TakeDamage>()->DelegateOnDamage.Add(this, &HitLog::OnHit); }
  void OnDisable() override { GetObject()->GetComponent<TakeDamage>()->DelegateOnDamage.Remove(this, &HitLog::OnHit); }
  // Copies the values out during the call, so the log does not depend on the packet afterwards.
  // The attacker is whatever the packet resolves to at the moment of the hit.
  void OnHit(const DamageBox& box) {
    damage.push_back(box.Damage());
    critical.push_back(box.IsCriticalDamage());
    from.push_back(box.FromObject());
  }
};
ZR_DEFINE_CLASS(HitLog);

// A shooter that owns its packet, as enemies, turrets and weapon items do.
class Armoury : public Component {
  ZR_CLASS(Armoury)
 public:
  // Goes away together with its component, so a shot that outlives the shooter cannot rely on it.
  DamageBox packet;
};
ZR_DEFINE_CLASS(Armoury);

// A test places Targets and Walls, sends a shot with Fire and advances time with Run, then reads
// the HitLogs for who was hurt and `shakes` for how many blasts went off. The default packet deals
// 10 and is aimed at enemies.
class ProjectileTest : public ::testing::Test {
 protected:
  ProjectileTest() {
    // A fixed seed makes random draws repeat from run to run.
    Random::Seed(7);
    packet.SetDamage(10);
    packet.SetObjectDamage(Constants::ObjectDamage::ENEMY);
    Messenger::AddListener(GameEvents::SHAKE.name, this,
                           std::function<void(float, float)>([this](float, float) { ++shakes; }));
  }
  // The destructor body runs before the members are destroyed, so the listener is gone before
  // `shakes` and the engine are.
  ~ProjectileTest() override { Messenger::RemoveListener(GameEvents::SHAKE.name, this); }

  // The layer also decides the tag: "Enemy" gives the enemy tag, any other layer the player's.
  HitLog* Target(const char* name, Vector2 at, float radius = 0.4f, const char* layer = "Enemy") {
    Object* o = engine.CreateObject(name);
    o->SetLayer(ProjectSettings::NameToLayer(layer));
    o->SetTag(std::string(layer) == "Enemy" ? "Enemy" : "Player");
    o->GetTransform().SetPosition({at.x, at.y, 0});
    // A static body is not pushed by hits, so the target stays where the test's geometry needs it.
    o->AddComponent<Rigidbody2D>()->SetBodyType(Rigidbody2D::BodyType::Static);
    o->AddComponent<CircleCollider2D>()->SetRadius(radius);
    o->AddComponent<TakeDamage>();
    return o->AddComponent<HitLog>();
  }
  // A plain wall only blocks. Passing `log` also gives it a receiver, so the damage that reaches
  // it can be read back.
  Object* Wall(Vector2 at, Vector2 size, HitLog** log = nullptr) {
    Object* o = engine.CreateObject("Wall");
    o->GetTransform().SetPosition({at.x, at.y, 0});
    o->AddComponent<BoxCollider2D>()->SetSize(size);
    if (log) {
      o->AddComponent<TakeDamage>();
      *log = o->AddComponent<HitLog>();
    }
    return o;
  }
  Object* Fire(const std::string& kind, Vector2 from, float heading) { return Fire(kind, from, heading, packet); }
  // Heading is in degrees, 0 to the right and 90 up. The packet is handed over right after
  // spawning, before any tick can move the shot into something.
  Object* Fire(const std::string& kind, Vector2 from, float heading, const DamageBox& with) {
    Object* shot = SimplePool::Spawn(Resources::LoadTemplate("Prefabs/Bullets/" + kind), {from.x, from.y, 0}, heading);
    shot->GetComponent<AbstractBullet>()->SetDamage(with);
    return shot;
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine.Tick(1.0 / 60.0);
  }

  Engine engine;
  DamageBox packet;
  int shakes = 0;
};

TEST_F(ProjectileTest, ABoltPiercesEveryEnemyInARowAndStopsAtTheWall) {
  HitLog* a = Target("A", {2, 0});
  HitLog* b = Target("B", {4, 0});
  HitLog* c = Target("C", {6, 0});
  Wall({9, 0}, {1, 4});
  Object* bolt = Fire("Bolt", {0, 0}, 0);
  Run(0.6);
  // Comparing the whole list checks count and amount together: one hit of 10 each, so a bolt
  // passing through a body does not hurt it twice.
  for (HitLog* t : {a, b, c}) EXPECT_EQ(t->damage, std::vector<float>{10}) << t->GetObject()->Name();
  // A spent shot is switched off and kept by the pool, so the pointer can still be asked.
  EXPECT_FALSE(bolt->ActiveSelf());
}

TEST_F(ProjectileTest, APlainBulletStopsAtTheFirstEnemyAndARicochetKeepsBouncing) {
  HitLog* a = Target("A", {2, 0});
  HitLog* b = Target("B", {4, 0});
  Object* bullet = Fire("Bullet", {0, 0}, 0);
  Run(0.5);
  EXPECT_EQ(a->damage.size(), 1u);
  EXPECT_TRUE(b->damage.empty());
  EXPECT_FALSE(bullet->ActiveSelf());

  Wall({0, 3}, {8, 0.5f});
  Wall({0, -3}, {8, 0.5f});
  // The walls leave a gap 5.5 units high. At 80 degrees one crossing moves the shot only about 1
  // unit sideways, so it keeps meeting walls that reach from x = -4 to 4.
  Object* ricochet = Fire("Ricochet", {-3, 0}, 80);
  Run(0.5);
  EXPECT_TRUE(ricochet->ActiveSelf());  // bounced off the walls, still flying
  Run(1.5);
  EXPECT_FALSE(ricochet->ActiveSelf());  // its lifetime ran out
}

TEST_F(ProjectileTest, ASparkThrowsHalfDamageMinisThatSpareTheEnemyItHit) {
  HitLog* hit = Target("Hit", {3, 0});
  // A cage of receivers open toward the shooter.
  HitLog* top = nullptr;
  HitLog* bottom = nullptr;
  HitLog* back = nullptr;
  Wall({3, 1.6f}, {3, 0.4f}, &top);
  Wall({3, -1.6f}, {3, 0.4f}, &bottom);
  Wall({4.8f, 0}, {0.4f, 3.6f}, &back);
  Fire("Spark", {0, 0}, 0);
  Run(0.6);
  // A single entry of 10 shows that no mini came back to the enemy; one that did would add a 5.
  EXPECT_EQ(hit->damage, std::vector<float>{10});
  std::size_t mini_hits = 0;
  for (HitLog* wall : {top, bottom, back}) {
    for (float d : wall->damage) EXPECT_FLOAT_EQ(d, 5.0f);
    mini_hits += wall->damage.size();
  }
  // Minis may leave through the open side, so the exact number is not fixed: at least one must
  // land, and no more than were thrown.
  EXPECT_GE(mini_hits, 1u);
  EXPECT_LE(mini_hits, static_cast<std::size_t>(BulletSpark::kMiniSparks));
  EXPECT_FLOAT_EQ(packet.Damage(), 10.0f);  // the minis have a packet of their own
}

TEST_F(ProjectileTest, ACannonBallBlastHurtsEverySideInItsRadius) {
  packet.SetObjectDamage(Constants::ObjectDamage::PLAYER);  // fired by an enemy
  Wall({4, 0}, {0.5f, 4});
  // Both bystanders stand 1.5 units off the line of flight, so the blast at the wall is what
  // reaches them, not the ball itself. Far is more than 7 units from that wall.
  HitLog* enemy = Target("Enemy", {3, 1.5f});
  HitLog* player = Target("Player", {3, -1.5f}, 0.4f, "Player");
  HitLog* far = Target("Far", {-4, 0});
  Object* ball = Fire("CannonBall", {0, 0}, 0);
  Run(0.5);
  EXPECT_FALSE(ball->ActiveSelf());
  EXPECT_EQ(enemy->damage.size(), 1u);
  EXPECT_EQ(player->damage.size(), 1u);
  EXPECT_TRUE(far->damage.empty());
  // The blast hurts both sides without changing the side set in the shooter's own packet.
  EXPECT_EQ(packet.ObjectDamage(), Constants::ObjectDamage::PLAYER);
  EXPECT_EQ(shakes, 1);
}

TEST_F(ProjectileTest, ARocketSkipsAnEnemyBehindAWallAndLocksOneInTheOpen) {
  HitLog* hidden = Target("Hidden", {2.5f, 0});
  // The wall runs from y = -10 to 10 between the hidden enemy and the rocket, which flies up along
  // x = 0, so climbing does not open a line of sight during the first check.
  Wall({1.2f, 0}, {0.3f, 20});
  Object* rocket = Fire("Rocket", {0, 0}, 90);
  auto* homing = rocket->GetComponent<Rocket>();
  Run(0.3);
  EXPECT_EQ(homing->GetState(), Rocket::State::FIND_TARGET);
  EXPECT_EQ(homing->Target(), nullptr);
  // An enemy in the open ahead is locked once it is the nearest, and hit.
  const Vector3 p = rocket->GetTransform().Position();
  // Placed relative to where the rocket is now: 4 units ahead and 1 to the left, on the rocket's
  // side of the wall.
  HitLog* open = Target("Open", {p.x - 1.0f, p.y + 4.0f});
  Run(2.0);
  EXPECT_EQ(homing->GetState(), Rocket::State::ATTACK_TARGET);
  EXPECT_EQ(homing->Target(), open->GetObject());
  EXPECT_EQ(open->damage, std::vector<float>{10});  // hit directly, and spared by its own blast
  EXPECT_TRUE(hidden->damage.empty());
  EXPECT_EQ(shakes, 1);
}

TEST_F(ProjectileTest, AShotLandsAfterItsShooterIsDestroyed) {
  HitLog* target = Target("Target", {4, 0});
  Object* shooter = engine.CreateObject("Shooter");
  auto* armoury = shooter->AddComponent<Armoury>();
  armoury->packet.SetDamage(12);
  armoury->packet.SetFromObject(shooter);
  Fire("Bullet", {0, 0}, 0, armoury->packet);
  // Destroyed before the first tick, so the whole flight happens without the shooter. The damage
  // of 12 must come from what the bullet kept for itself.
  engine.Destroy(shooter);
  Run(0.6);
  EXPECT_EQ(target->damage, std::vector<float>{12});
  EXPECT_EQ(target->from, std::vector<Object*>{nullptr});  // the attacker is gone, not dangling
}

TEST_F(ProjectileTest, ProjectilesInFlightKeepTheRollAndAttackerOfTheirOwnShot) {
  // One weapon's packet, rolled again for every shot: a critical, then a plain one by
  // the other player holding the same weapon.
  HitLog* first = Target("First", {4, 0});
  // The two lanes are 3 units apart and the targets have a radius of 0.4, so each bullet meets
  // only its own target.
  HitLog* second = Target("Second", {4, 3});
  Object* one = engine.CreateObject("PlayerOne");
  Object* two = engine.CreateObject("PlayerTwo");
  packet.SetDamage(37);
  packet.SetIsCriticalDamage(true);
  packet.SetFromObject(one);
  Fire("Bullet", {0, 0}, 0);
  packet.SetDamage(9);
  packet.SetIsCriticalDamage(false);
  packet.SetFromObject(two);
  Fire("Bullet", {0, 3}, 0);
  // Both bullets are still in flight here. If they read the shared packet on impact, both targets
  // would log 9, not critical and no attacker.
  packet.SetFromObject(nullptr);  // the weapon moves on to yet another shot
  Run(0.6);
  EXPECT_EQ(first->damage, std::vector<float>{37});
  EXPECT_EQ(first->critical, std::vector<bool>{true});
  EXPECT_EQ(first->from, std::vector<Object*>{one});
  EXPECT_EQ(second->damage, std::vector<float>{9});
  EXPECT_EQ(second->critical, std::vector<bool>{false});
  EXPECT_EQ(second->from, std::vector<Object*>{two});
}

TEST_F(ProjectileTest, AProjectileWithoutAPacketDealsNothingAndSaysSoOnce) {
  // A bolt pierces, so it meets both.
  HitLog* near = Target("Near", {3, 0});
  HitLog* behind = Target("Behind", {5, 0});
  // Spawned directly because Fire would hand it a packet.
  SimplePool::Spawn(Resources::LoadTemplate("Prefabs/Bullets/Bolt"), {0, 0, 0}, 0.0f);
  LogCapture capture;
  Run(0.6);
  EXPECT_TRUE(near->damage.empty());
  EXPECT_TRUE(behind->damage.empty());
  // The bolt meets two receivers but reports once per shot, not once per hit.
  EXPECT_EQ(capture.Count("without a damage packet"), 1);
}

TEST_F(ProjectileTest, ARocketThatRunsOutOfTimeGoesBackWithoutExploding) {
  HitLog* far = Target("Far", {30, 0});
  Object* rocket = Fire("Rocket", {0, 0}, 90);
  // The run outlasts the rocket's flight time. With the only enemy 30 units away it ends without a
  // hit, and the shake count shows that expiry sets off no blast.
  Run(3.2);
  EXPECT_FALSE(rocket->ActiveSelf());
  EXPECT_EQ(shakes, 0);
  EXPECT_TRUE(far->damage.empty());
}

}  // namespace
}  // namespace zr
