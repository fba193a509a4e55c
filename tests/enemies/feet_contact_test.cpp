// Bodies that meet at the feet: players, zombies and friendly characters stand in each
// other's way through small colliders on a layer of their own, while the tall bodies
// still pass through each other and nothing else ever notices the feet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../platform/physics/contact_log.hpp"
#include "../support/game_test_helpers.hpp"
#include "enemies/ai/ai_zombie.hpp"
#include "enemies/ai/ai_zombie_random_behaviour.hpp"
#include "foundations/common_functions.hpp"
#include "foundations/damage_box.hpp"
#include "foundations/game_events.hpp"
#include "foundations/take_damage.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/input/input_module.hpp"
#include "platform/physics/box_collider2d.hpp"
#include "platform/physics/circle_collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "player/player_stat.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "weapons/projectiles/abstract_bullet.hpp"
#include "zombie_world.hpp"

namespace zr {
namespace {

using test::BusLog;
using test::ContactLog;
using test::SetField;

constexpr float kPlayerFeet = 0.3f;

class FeetContact : public enemy_test::ZombieYard {
 protected:
  void SetUp() override {
    ZombieYard::SetUp();
    Constants::DEVICE = Constants::Device::DESKTOP;
  }

  // The shipped body of player one, with health enough to stand a long bite.
  PlayerStat* Player(Vector2 at) {
    return Place("Prefabs/Bodies/VUZAV", at,
                 [](Object& o) {
                   SetField(o.GetComponent<PlayerStat>(), "m_health",
                            {{"m_type", 1}, {"m_base_value", 100000}, {"m_curr_value", 100000}});
                 })
        ->GetComponent<PlayerStat>();
  }
  // A shipped template that neither looks for players nor wanders.
  Object* Bystander(const std::string& tmpl, Vector2 at) {
    return Place(tmpl, at, [](Object& o) {
      if (auto* zombie = o.GetComponent<AIZombie>()) SetField(zombie, "m_radius_find_player", 0.1);
      if (auto* wander = o.GetComponent<AIZombieRandomBehaviour>()) SetField(wander, "m_colldown_update", 100);
    });
  }
  // A walker that goes for the player at once.
  Object* Attacker(Vector2 at) {
    return Place("Prefabs/Enemies/Walker", at,
                 [](Object& o) { SetField(o.GetComponent<AIZombie>(), "m_is_immediately_attack_player", true); });
  }

  static void Hold(Key key, bool down) { Engine::Current().Module<InputModule>().QueueKey(key, down); }
  static Vector2 Flat(const Object& o) { return o.GetTransform().Position().XY(); }
  static float Health(PlayerStat* player) { return player->GetStat(StatType::HEALTH)->CurrValue(); }
  // Where a body's feet stand, and how far they reach.
  static Vector2 FeetCentre(const Object& body) {
    const Object* feet = body.Find("Feet");
    const auto* circle = feet ? feet->GetComponent<CircleCollider2D>() : nullptr;
    if (!circle) return Flat(body);
    const Vector3 scale = feet->GetTransform().LossyScale();
    return Flat(*feet) + Vector2{circle->Offset().x * scale.x, circle->Offset().y * scale.y};
  }
  static float FeetRadius(const Object& body) {
    const Object* feet = body.Find("Feet");
    const auto* circle = feet ? feet->GetComponent<CircleCollider2D>() : nullptr;
    return circle ? circle->Radius() : 0.0f;
  }
};

TEST_F(FeetContact, AZombieWalksUpToAStandingPlayerFromAnySideStopsAtTheFeetAndBites) {
  // From above and below the tall bodies used to meet long before biting distance.
  const Vector2 starts[] = {{4, 0}, {-4, 0}, {0.2f, 4}, {0.2f, -4}};
  for (Vector2 start : starts) {
    Reload();
    PlayerStat* player = Player({0, 0});
    Object* zombie = Attacker(start);
    const bool bitten = RunUntil(8.0, [&] { return Health(player) < 100000.0f; });
    EXPECT_TRUE(bitten) << "from " << start.x << ", " << start.y;
    const float apart = Vector2::Distance(Flat(*zombie), Flat(*player->GetObject()));
    EXPECT_GE(apart, 2 * kPlayerFeet - 0.05f) << "inside the player, from " << start.x << ", " << start.y;
    EXPECT_LE(apart, 1.05f) << "beyond its stopping distance, from " << start.x << ", " << start.y;
    // A zombie stopping to bite does not shove the player about.
    EXPECT_LT(Flat(*player->GetObject()).Magnitude(), 0.2f) << "from " << start.x << ", " << start.y;
  }
}

TEST_F(FeetContact, APlayerWalkingIntoAnyoneWhoWalksStopsAtTheirFeet) {
  const char* kinds[] = {"Prefabs/Enemies/Walker",        "Prefabs/Enemies/Runner",
                         "Prefabs/Enemies/Clown",         "Prefabs/Enemies/ShooterPistol",
                         "Prefabs/Enemies/ArmoredPlasma", "Prefabs/Enemies/ZombieYellow",
                         "Prefabs/Boss/MiniBoss",         "Prefabs/Boss/Boss",
                         "Prefabs/NPC/SoldierAlly",       "Prefabs/NPC/Civilian"};
  for (const char* kind : kinds) {
    Reload();
    Object* other = Bystander(kind, {3, 0});
    ASSERT_NE(other->Find("Feet"), nullptr) << kind;
    const float reach = FeetRadius(*other) + kPlayerFeet;
    Object* player = Player({FeetCentre(*other).x - reach - 3.0f, 0})->GetObject();
    Hold(Key::D, true);
    Run(2.0);
    Hold(Key::D, false);
    Run(0.2);
    const float gap = FeetCentre(*other).x - Flat(*player).x;
    EXPECT_NEAR(gap, reach, 0.08f) << kind;
    EXPECT_NEAR(Flat(*player).y, 0.0f, 0.2f) << kind;
  }
}

TEST_F(FeetContact, TheBossBodyStaysWhereItFellButNoLongerBlocks) {
  Object* boss = Bystander("Prefabs/Boss/Boss", {3, 0});
  DamageBox kill;
  kill.SetDamage(1e6f);
  kill.SetObjectDamage(Constants::ObjectDamage::ENEMY);
  boss->GetComponent<TakeDamage>()->Damage(kill);
  ASSERT_TRUE(boss->GetComponent<EnemyStat>()->IsDead());
  Object* player = Player({0, 0})->GetObject();
  Hold(Key::D, true);
  Run(1.5);
  Hold(Key::D, false);
  EXPECT_TRUE(boss->ActiveInHierarchy());
  EXPECT_GT(Flat(*player).x, 5.0f);
}

TEST_F(FeetContact, ARingOfZombiesHoldsThePlayerInPlace) {
  PlayerStat* player = Player({0, 0});
  // Six biters a unit away; the player pushes for the gap between two of them.
  std::vector<Object*> ring;
  for (int i = 0; i < 6; ++i) {
    const float angle = (30.0f + 60.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
    ring.push_back(Attacker({std::cos(angle), std::sin(angle)}));
  }
  Run(0.5);
  Hold(Key::D, true);
  Run(3.0);
  Hold(Key::D, false);
  EXPECT_LT(Flat(*player->GetObject()).x, 1.0f);  // still inside the ring
  EXPECT_LT(Health(player), 100000.0f);
  for (Object* zombie : ring) {
    EXPECT_GE(Vector2::Distance(Flat(*zombie), Flat(*player->GetObject())), 2 * kPlayerFeet - 0.05f);
  }
}

TEST_F(FeetContact, ShotsAndBlastsMeetEachBodyOnce) {
  BusLog bus;
  // A plain bullet at ankle height passes the ally and lands once in the walker.
  Bystander("Prefabs/NPC/Civilian", {-1, 0});
  Object* walker = Bystander("Prefabs/Enemies/Walker", {2, 0});
  DamageBox shot;
  shot.SetDamage(5);
  shot.SetObjectDamage(Constants::ObjectDamage::ENEMY);
  Object* bullet = SimplePool::Spawn(Resources::LoadTemplate("Prefabs/Bullets/Bullet"), {-4, 0.05f, 0}, 0.0f);
  bullet->GetComponent<AbstractBullet>()->SetDamage(shot);
  Run(1.0);
  EXPECT_EQ(bus.Count(std::string(GameEvents::DMG.name)), 1);
  EXPECT_FALSE(bullet->ActiveSelf());
  EXPECT_FLOAT_EQ(walker->GetComponent<EnemyStat>()->GetHealth().CurrValue(), 35.0f);

  // A piercing bolt through the walker's legs hits it once, not once a collider.
  bus.Clear();
  Object* bolt = SimplePool::Spawn(Resources::LoadTemplate("Prefabs/Bullets/Bolt"), {-4, 0.05f, 0}, 0.0f);
  bolt->GetComponent<AbstractBullet>()->SetDamage(shot);
  Run(1.0);
  EXPECT_EQ(bus.Count(std::string(GameEvents::DMG.name)), 1);

  // A blast looks at every layer: the feet carry no receiver of their own.
  bus.Clear();
  CommonFunctions::ExplosionDamageAndForceALL(0.0f, walker->GetTransform().Position(), 3.0f, &shot, false);
  EXPECT_EQ(bus.Count(std::string(GameEvents::DMG.name)), 1);
  EXPECT_FLOAT_EQ(walker->GetComponent<EnemyStat>()->GetHealth().CurrValue(), 25.0f);
}

TEST_F(FeetContact, NoLayerButTheFeetEverHearsTheFeet) {
  // A trigger of each named layer sweeps over a standing player and a standing
  // walker: it may meet each body once, never its feet.
  for (int layer = 0; layer < ProjectSettings::kLayerCount; ++layer) {
    const std::string name = ProjectSettings::LayerToName(layer);
    if (name.empty() || name == "Feet") continue;
    Reload();
    Player({0, 0});
    Bystander("Prefabs/Enemies/Walker", {1.5f, 0});
    Object* sweep = engine.CreateObject("Sweep");
    sweep->SetActive(false);
    sweep->SetLayer(layer);
    sweep->GetTransform().SetPosition({-4, 0, 0});
    sweep->AddComponent<Rigidbody2D>()->SetBodyType(Rigidbody2D::BodyType::Kinematic);
    auto* box = sweep->AddComponent<BoxCollider2D>();
    box->SetSize({0.5f, 0.5f});
    box->SetTrigger(true);
    auto* log = sweep->AddComponent<ContactLog>();
    sweep->SetActive(true);
    for (int i = 0; i < 100; ++i) {
      sweep->GetTransform().SetPosition({-4.0f + 0.1f * static_cast<float>(i), 0, 0});
      engine.Tick(Time::kFixedDeltaTime);
    }
    EXPECT_EQ(std::count(log->trigger_enters.begin(), log->trigger_enters.end(), "Feet"), 0) << name;
    for (const std::string& body : {std::string("VUZAV"), std::string("Walker")}) {
      EXPECT_LE(std::count(log->trigger_enters.begin(), log->trigger_enters.end(), body), 1) << name << " " << body;
    }
  }
}

}  // namespace
}  // namespace zr
