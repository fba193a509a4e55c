// The big enemies' health bars stay readable over their bodies: the bar spans most of
// the body when hurt a little and shrinks with the health left.
#include <gtest/gtest.h>

#include "foundations/take_damage.hpp"
#include "platform/core/object.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "zombie_world.hpp"

namespace zr {
namespace {

using enemy_test::ZombieYard;

class BigEnemyHealthBar : public ZombieYard {};

TEST_F(BigEnemyHealthBar, SpansTheBodyAndShrinksWithHealth) {
  struct Case {
    const char* tmpl;
    float min_full_width;
  };
  for (const Case& c : {Case{"Prefabs/Boss/Boss", 2.0f}, Case{"Prefabs/Boss/MiniBoss", 1.5f}}) {
    SCOPED_TRACE(c.tmpl);
    Reload();
    Object* enemy = Place(c.tmpl, {0, 0});
    const Object* bar = enemy->Find("HealthBar");
    ASSERT_NE(bar, nullptr);
    Run(0.05);
    DamageBox box;
    box.SetDamage(1);
    box.SetObjectDamage(Constants::ObjectDamage::ENEMY);
    box.SetPierceArmor(100);
    enemy->GetComponent<TakeDamage>()->Damage(box);
    const float nearly_full = bar->GetTransform().LocalScale().x;
    EXPECT_GE(nearly_full, c.min_full_width);
    box.SetDamage(enemy->GetComponent<EnemyStat>()->GetHealth().Value() / 4);
    enemy->GetComponent<TakeDamage>()->Damage(box);
    EXPECT_LT(bar->GetTransform().LocalScale().x, nearly_full * 0.9f);
    EXPECT_GT(bar->GetTransform().LocalScale().x, 0.0f);
  }
}

}  // namespace
}  // namespace zr
