// What the shipped walker leaves where it dies: blood drops every time, and now and
// then a health pickup for the player who shot it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundations/take_damage.hpp"
#include "level/money_bonus.hpp"
#include "platform/data/simple_pool.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "shared/loot/bonus_throw.hpp"
#include "zombie_world.hpp"

namespace zr {
namespace {

using enemy_test::ZombieYard;

class WalkerDrops : public ZombieYard {
 protected:
  // Active pooled copies of a template.
  std::vector<Object*> Copies(const Object* tmpl) {
    std::vector<Object*> out;
    engine.ForEachActiveObject([&](Object& o) {
      if (o.PoolTemplate() == tmpl) out.push_back(&o);
    });
    return out;
  }
  // The coins of every kill, picked up by nobody, would pile up.
  void ClearCoins() {
    std::vector<Object*> coins;
    engine.ForEachActiveObject([&](Object& o) {
      if (o.GetComponent<MoneyBonus>()) coins.push_back(&o);
    });
    for (Object* coin : coins) SimplePool::Despawn(coin);
  }
};

TEST_F(WalkerDrops, EveryDeathShedsBloodDropsAndAboutThreeInAHundredLeaveAHealthPickup) {
  const Object* walker = Resources::LoadTemplate("Prefabs/Enemies/Walker");
  const Object* drops = Resources::LoadTemplate("Prefabs/Effects/BloodDrops");
  const Object* health = Resources::LoadTemplate("Prefabs/Pickups/BuffHealth");
  ASSERT_TRUE(walker && drops && health);
  DamageBox shot;
  shot.SetDamage(1000);
  shot.SetObjectDamage(Constants::ObjectDamage::ENEMY);

  constexpr int kKills = 300;
  int pickups = 0;
  for (int i = 0; i < kKills; ++i) {
    Object* zombie = SimplePool::Spawn(walker, {3, -2, 0}, 0.0f);
    ASSERT_NE(zombie, nullptr);
    Run(0.05);
    const Vector3 at = zombie->GetTransform().Position();
    zombie->GetComponent<TakeDamage>()->Damage(shot);
    ASSERT_TRUE(zombie->GetComponent<EnemyStat>()->IsDead());

    // Every kill's drops are handed back here, so the pool has one out now.
    const std::vector<Object*> shed = Copies(drops);
    ASSERT_EQ(shed.size(), 1u) << "kill " << i;
    EXPECT_NEAR(shed.front()->GetTransform().Position().y, at.y + 1.0f, 1e-4f) << "one unit up";
    const std::vector<Object*> dropped = Copies(health);
    for (Object* pickup : dropped) {
      const Vector3 p = pickup->GetTransform().Position();
      EXPECT_LE(Vector2::Distance({p.x, p.y}, {at.x, at.y}), 1.2f + 1e-4f);
    }
    pickups += static_cast<int>(dropped.size());
    for (Object* o : shed) SimplePool::Despawn(o);
    for (Object* o : dropped) SimplePool::Despawn(o);
    ClearCoins();
  }
  // Three in a hundred: about nine in three hundred kills.
  EXPECT_GE(pickups, 2);
  EXPECT_LE(pickups, 22);
}

// The death throws the enemy's first extra drop only, so a level that wants another
// drop on an enemy changes the one it has rather than adding a second.
TEST_F(WalkerDrops, EveryLevelEnemyHasOneExtraDropAtMostAndTheDocksWalkersLeaveDamage) {
  namespace fs = std::filesystem;
  int levels = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(ZR_ASSET_DIR) / "Scenes")) {
    const std::string name = entry.path().stem().string();
    if (name.rfind("level_", 0) != 0) continue;
    SCOPED_TRACE(name);
    ++levels;
    ASSERT_TRUE(engine.LoadSceneNow(name));
    for (Object* root : engine.ActiveScene().Roots()) {
      for (EnemyStat* enemy : root->GetComponentsInChildren<EnemyStat>(true)) {
        EXPECT_LE(enemy->GetObject()->GetComponents<BonusThrow>().size(), 1u) << enemy->GetObject()->Path();
      }
    }
    if (name != "level_5") continue;
    Object* walker = engine.ActiveScene().Find("Level/Goal/Enemy/YardWalker1");
    ASSERT_NE(walker, nullptr);
    BonusThrow* drop = walker->GetComponent<BonusThrow>();
    ASSERT_NE(drop, nullptr);
    const ClassInfo& info = drop->Class();
    EXPECT_EQ(info.FindField("m_chances")->write(info.from_component(drop)), 10);
    EXPECT_EQ(info.FindField("m_bonus")->write(info.from_component(drop)), "BuffDamage");
  }
  EXPECT_GE(levels, 1);
}

}  // namespace
}  // namespace zr
