// Area explosions and contact damage run on the 2D physics world.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"
#include "foundations/common_functions.hpp"
#include "foundations/contact_damage.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/circle_collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace zr {
namespace {

// Stands in for a stat block: records every packet its receiver hands it.
class DamageLog : public Component {
  ZR_CLASS(DamageLog)
 public:
  // Both lists grow together, so the same index in damage and from describes one packet.
  std::vector<float> damage;
  std::vector<Object*> from;
  // TakeDamage must already be on the object when this runs, because the result of GetComponent is
  // used unchecked.
  void OnEnable() override { GetObject()->GetComponent<TakeDamage>()->DelegateOnDamage.Add(this, &DamageLog::OnHit); }
  void OnDisable() override {
    GetObject()->GetComponent<TakeDamage>()->DelegateOnDamage.Remove(this, &DamageLog::OnHit);
  }
  void OnHit(const DamageBox& box) {
    damage.push_back(box.Damage());
    from.push_back(box.FromObject());
  }
};
ZR_DEFINE_CLASS(DamageLog);

// The log is null for a target made without a receiver, so such a target can be checked through
// its body only.
struct Target {
  Object* object;
  DamageLog* log;
  Rigidbody2D* body;
};

// Builds a dynamic test object with a circle of radius 0.5. TakeDamage is added before DamageLog
// because the log subscribes to it when enabled. Passing false for receiver leaves out both, which
// gives a body that can be pushed but has nothing to take damage.
Target MakeTarget(Engine& engine, const char* name, Vector2 at, const char* tag = "Untagged", bool receiver = true) {
  Object* o = engine.CreateObject(name);
  o->SetTag(tag);
  o->GetTransform().SetPosition({at.x, at.y, 0});
  auto* body = o->AddComponent<Rigidbody2D>();
  o->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  DamageLog* log = nullptr;
  if (receiver) {
    o->AddComponent<TakeDamage>();
    log = o->AddComponent<DamageLog>();
  }
  return {o, log, body};
}

// Advances the engine by one fixed physics step, which is when forces applied before it show up as
// velocity.
void Step(Engine& engine) { engine.Tick(Time::kFixedDeltaTime); }

TEST(AreaExplosion, DamageFallsOffWithDistanceAndTheCallersPacketIsRestored) {
  Engine engine;
  struct Case {
    float distance, expected;
  };
  // Further out the damage is 40 * (1 - distance / 10), so 2.5 gives 30 and 9.9 gives 0.4. At
  // distance 2 that line would give 32, but the full 40 is expected, so close targets are not
  // reduced.
  const Case cases[] = {{0.0f, 40}, {2.0f, 40}, {2.5f, 30}, {5.0f, 20}, {9.9f, 0.4f}};
  std::vector<Target> targets;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Spread round the centre so no two targets touch.
    const float a = static_cast<float>(i) * 1.3f;
    targets.push_back(MakeTarget(engine, "Prop", Vector2{std::cos(a), std::sin(a)} * cases[i].distance));
  }
  // The centre is 10.2 away but the near edge is at 9.7, inside the radius of 10. The falloff
  // would give -0.8 here, so the expected 0 also shows that damage does not turn negative.
  const Target rim = MakeTarget(engine, "Rim", {0, 10.2f});  // its collider still reaches into the circle
  const Target outside = MakeTarget(engine, "Outside", {0, -11});
  DamageBox packet;
  packet.SetDamage(40);
  // The z of 5 must not count towards distance. If it did, the target at the centre would be 5
  // away and would take 20 instead of 40.
  CommonFunctions::ExplosionDamageAndForceALL(1200, {0, 0, 5}, 10, &packet, true);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_EQ(targets[i].log->damage.size(), 1u) << cases[i].distance;
    EXPECT_NEAR(targets[i].log->damage[0], cases[i].expected, 1e-3f) << cases[i].distance;
  }
  EXPECT_EQ(rim.log->damage, (std::vector<float>{0}));  // at the rim: a packet of 0
  EXPECT_TRUE(outside.log->damage.empty());
  EXPECT_FLOAT_EQ(packet.Damage(), 40);
}

TEST(AreaExplosion, EnemiesTakeTenTimesOnlyWhenAsked) {
  Engine engine;
  const Target zombie = MakeTarget(engine, "Zombie", {5, 0}, "Enemy");
  const Target player = MakeTarget(engine, "Player", {-5, 0}, "Player");
  DamageBox packet;
  packet.SetDamage(8);
  // The same packet goes through two explosions in a row, so a scaled value left behind by the
  // first call would spoil the second.
  CommonFunctions::ExplosionDamageAndForceALL(0, {0, 0, 0}, 10, &packet, true);
  CommonFunctions::ExplosionDamageAndForceALL(0, {0, 0, 0}, 10, &packet, false);
  // Both targets are at half the radius, which halves 8 to 4. The flag then multiplies the enemy's
  // share by ten to 40, and without it the enemy gets the plain 4.
  EXPECT_EQ(zombie.log->damage, (std::vector<float>{40, 4}));
  EXPECT_EQ(player.log->damage, (std::vector<float>{4, 4}));
  EXPECT_FLOAT_EQ(packet.Damage(), 8);
}

TEST(AreaExplosion, PushesDamageablesAwayAtFullForceAndSkipsEverythingElse) {
  Engine engine;
  const Target near = MakeTarget(engine, "Near", {1, 0});
  const Target far = MakeTarget(engine, "Far", {0, -8});
  const Target crate = MakeTarget(engine, "Crate", {-3, 0}, "Untagged", false);  // no receiver
  const Target centre = MakeTarget(engine, "Centre", {0, 0});
  DamageBox packet;
  // No damage is set on this packet, since the test is about the push: receivers at distances 1
  // and 8 must end up with equal speed.
  CommonFunctions::ExplosionDamageAndForceALL(1200, {0, 0, 0}, 10, &packet, false);
  Step(engine);
  const Vector2 v_near = near.body->Velocity();
  const Vector2 v_far = far.body->Velocity();
  EXPECT_GT(v_near.x, 1.0f);
  EXPECT_NEAR(v_near.y, 0.0f, 1e-3f);
  EXPECT_LT(v_far.y, -1.0f);
  EXPECT_NEAR(v_near.Magnitude(), v_far.Magnitude(), 1e-3f);  // the push does not fall off
  // The crate is well inside the radius, but without a TakeDamage it is not pushed either.
  EXPECT_EQ(crate.body->Velocity(), Vector2{});
  EXPECT_EQ(centre.body->Velocity(), Vector2{});  // exactly at the centre: no direction
  EXPECT_EQ(centre.log->damage.size(), 1u);
}

TEST(AreaExplosion, EveryColliderCountsAndTheExemptObjectIsLeftAlone) {
  Engine engine;
  const Target big = MakeTarget(engine, "Big", {3, 0});
  // A second collider on the same object makes the explosion find it twice, so one blast delivers
  // two packets.
  big.object->AddComponent<CircleCollider2D>()->SetRadius(1.0f);
  const Target shooter = MakeTarget(engine, "Rocket", {0, 1});
  DamageBox packet;
  packet.SetDamage(10);
  // The last argument names the object to leave out. It sits 1 unit from the centre, so without
  // the exemption it would be both damaged and pushed.
  CommonFunctions::ExplosionDamageAndForceALLV2(500, {0, 0, 0}, 6, &packet, false, shooter.object);
  EXPECT_EQ(big.log->damage.size(), 2u);
  EXPECT_TRUE(shooter.log->damage.empty());
  Step(engine);
  EXPECT_EQ(shooter.body->Velocity(), Vector2{});
  EXPECT_GT(big.body->Velocity().x, 0.0f);
}

TEST(AreaExplosion, AnAbsentPacketStillPushesDealsNothingAndIsLoggedOnce) {
  Engine engine;
  const Target t = MakeTarget(engine, "Prop", {2, 0});
  // The capture has to exist before the first explosion, since the message is expected from the
  // two calls together exactly once.
  LogCapture capture;
  CommonFunctions::ExplosionDamageAndForceALL(800, {0, 0, 0}, 5, nullptr, true);
  CommonFunctions::ExplosionDamageAndForceALL(800, {0, 0, 0}, 5, nullptr, true);
  EXPECT_TRUE(t.log->damage.empty());
  EXPECT_EQ(capture.Count("no damage packet"), 1);
  Step(engine);
  EXPECT_GT(t.body->Velocity().x, 0.0f);
}

TEST(ContactDamageTest, EnemiesGetTwentyTimesThePacketAndEveryoneIsKnockedAway) {
  Engine engine;
  Object* spikes = engine.CreateObject("Spikes");
  auto* body = spikes->AddComponent<Rigidbody2D>();
  body->SetBodyType(Rigidbody2D::BodyType::Static);
  auto* area = spikes->AddComponent<CircleCollider2D>();
  area->SetRadius(1.0f);
  area->SetTrigger(true);
  auto* contact = spikes->AddComponent<ContactDamage>();
  nlohmann::json fields = {
      {"m_damage_box",
       {{"m_damage", 5}, {"m_object_damage", 4}, {"m_pierce_armor", 30}, {"m_type_damage", 2}, {"m_type_wepon", 1}}},
      {"m_is_knocked", true}};
  LoadContext ctx("test");
  // The fields are set by name through the class's own readers, as when loading data. FindField's
  // result is used unchecked, so a key has to be a declared field.
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    contact->Class().FindField(it.key())->read(contact, it.value(), ctx);
  }
  ASSERT_EQ(ctx.ErrorCount(), 0);

  // The distance of 1.2 is less than the radii 1.0 and 0.5 combined, so the targets overlap the
  // trigger from the start.
  const Target zombie = MakeTarget(engine, "Zombie", {1.2f, 0}, "Enemy");
  const Target player = MakeTarget(engine, "Player", {-1.2f, 0}, "Player");
  const Target crate = MakeTarget(engine, "Crate", {0, 1.2f}, "Untagged", false);
  // Two steps are run, yet the logs below must hold a single packet per target.
  Step(engine);
  Step(engine);

  const DamageBox& enemy_packet = contact->DamageBoxForEnemy();
  // The enemy packet is a separate one with 5 * 20 = 100 damage. The player still receives the
  // configured 5.
  EXPECT_FLOAT_EQ(enemy_packet.Damage(), 100);
  EXPECT_EQ(enemy_packet.ObjectDamage(), Constants::ObjectDamage::ALL);
  EXPECT_FLOAT_EQ(enemy_packet.PierceArmor(), 30);
  EXPECT_EQ(enemy_packet.GetTypeDamage(), Constants::TypeDamage::PLASMA);
  EXPECT_EQ(enemy_packet.GetTypeWeapon(), Constants::TypeWeapon::ARM);
  EXPECT_EQ(enemy_packet.FromObject(), spikes);

  EXPECT_EQ(zombie.log->damage, (std::vector<float>{100}));
  EXPECT_EQ(zombie.log->from, (std::vector<Object*>{spikes}));
  EXPECT_EQ(player.log->damage, (std::vector<float>{5}));
  EXPECT_GT(zombie.body->Velocity().x, 1.0f);
  EXPECT_LT(player.body->Velocity().x, -1.0f);
  EXPECT_GT(crate.body->Velocity().y, 1.0f);  // knocked although it takes no damage
}

TEST(ContactDamageTest, TheRunnerShowsTheEnemyPacketAndTheKnockBack) {
  const ScratchDir dir("zr_damage_contact");
  nlohmann::json d = RunForDump(
      dir, {"--headless", "--scene-file", std::string(ZR_FIXTURE_DIR) + "/damage_contact.json", "--seconds", "1"});
  // Objects are indexed by path, so the checks do not depend on their order in the dump. A missing
  // path makes at() throw, which fails the test.
  std::map<std::string, nlohmann::json> objects;
  for (const auto& o : d["objects"]) objects[o["path"].get<std::string>()] = o;
  const nlohmann::json& contact = objects.at("Spikes")["components"]["ContactDamage"];
  EXPECT_EQ(contact["m_damage_box"]["m_damage"], 5.0);
  EXPECT_EQ(contact["m_damage_box_for_enemy"]["m_damage"], 100.0);
  EXPECT_EQ(contact["m_damage_box_for_enemy"]["m_from_object"], "Spikes");
  EXPECT_GT(objects.at("Zombie")["position"][0].get<float>(), 3.0f);
  EXPECT_LT(objects.at("Player")["position"][0].get<float>(), -3.0f);
  // A warning or error logged during the run fails the test even when the positions are right.
  // ADD_FAILURE does not stop the loop, so further lines are reported too.
  for (const auto& line : d["log"]) {
    const std::string level = line["level"];
    if (level == "warning" || level == "error") ADD_FAILURE() << line.dump();
  }
}

}  // namespace
}  // namespace zr
