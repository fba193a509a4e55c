/*
 * Checks how a breakable prop loses health in collisions and how its bar displays what is left.
 * MakeProp builds a crate with a Damageable and a child that carries the renderer and the
 * HealthBar. The collision test calls the handler directly with a made-up Collision2D, while the
 * bar tests change the health and then tick the engine, since the bar is read after its next
 * update.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundations/damageable.hpp"
#include "foundations/health_bar.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/collision2d.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace zr {
namespace {

struct Prop {
  Damageable* damageable;
  SpriteRenderer* bar_renderer;
  Object* bar;
};

Prop MakeProp(Engine& engine, int max_health) {
  Object* crate = engine.CreateObject("Crate");
  // The crate stays inactive until MaxHealth is set and the bar is attached, so the components
  // become active with the complete setup in place.
  crate->SetActive(false);
  auto* damageable = crate->AddComponent<Damageable>();
  LoadContext ctx("test");
  damageable->Class().FindField("MaxHealth")->read(damageable, max_health, ctx);
  Object* bar = engine.CreateObject("Bar", crate);
  auto* renderer = bar->AddComponent<SpriteRenderer>();
  bar->AddComponent<HealthBar>();
  crate->SetActive(true);
  engine.Tick(1.0 / 60.0);
  return {damageable, renderer, bar};
}

Collision2D HitAt(float speed) {
  Collision2D c;
  // The factors 0.6 and 0.8 form a vector of length 1, so the magnitude of the velocity equals
  // speed although neither axis alone does.
  c.relative_velocity = {0.6f * speed, -0.8f * speed};
  return c;
}

TEST(DamageableTest, HardHitsCostHealthBeyondTheThreshold) {
  Engine engine;
  Prop prop = MakeProp(engine, 30);
  EXPECT_EQ(prop.damageable->CurrentHealth(), 30);
  struct Case {
    float speed;
    int health_after;
  };
  // The hits add up on one prop. Speed 2.5 takes 7, which fits (2.5 - 1) * 5 = 7.5 with the
  // fraction dropped, speed 4 takes 15, and the last hit stops at 0.
  for (const Case c : {Case{0.5f, 30}, Case{1.0f, 30}, Case{2.5f, 23}, Case{4.0f, 8}, Case{50.0f, 0}}) {
    prop.damageable->OnCollisionEnter(HitAt(c.speed));
    EXPECT_EQ(prop.damageable->CurrentHealth(), c.health_after) << c.speed;
  }
}

TEST(HealthBarTest, HiddenWhileFullThenShowsTheShareLeftUpright) {
  Engine engine;
  Prop prop = MakeProp(engine, 40);
  // The parent is tilted so that the rotation of 0 expected at the end shows the bar undoing it.
  prop.bar->Parent()->GetTransform().SetRotation(30.0f);
  engine.Tick(1.0 / 60.0);
  EXPECT_FALSE(prop.bar_renderer->Enabled());

  prop.damageable->SetCurrentHealth(10);
  engine.Tick(1.0 / 60.0);
  EXPECT_TRUE(prop.bar_renderer->Enabled());
  EXPECT_FLOAT_EQ(prop.bar_renderer->FillAmount(), 0.25f);
  EXPECT_NEAR(prop.bar->GetTransform().Rotation(), 0.0f, 1e-3f);
}

TEST(HealthBarTest, AMaximumOfZeroGivesAnEmptyBarNotADivisionByZero) {
  Engine engine;
  Prop prop = MakeProp(engine, 0);
  prop.damageable->SetCurrentHealth(-3);
  engine.Tick(1.0 / 60.0);
  EXPECT_TRUE(prop.bar_renderer->Enabled());
  EXPECT_FLOAT_EQ(prop.bar_renderer->FillAmount(), 0.0f);
}

}  // namespace
}  // namespace zr
