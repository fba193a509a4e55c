/*
 * Steps an engine through short stretches of game time and checks what a level's small visual
 * effects have done by then: lamp flicker, a pooled flash, rotation, texture scrolling, a particle
 * effect that switches itself off, and objects attached to live particles. The fixture owns the
 * engine and seeds the random source before each case, so drawn counts and intervals repeat from
 * run to run. Objects are built switched off, get their fields set, and are then activated, so
 * that components start with the values under test. Time moves only through test::Step and Run,
 * with expectations read in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../support/game_test_helpers.hpp"
#include "level/effects/attach_objects_to_particles.hpp"
#include "level/effects/disable_particle.hpp"
#include "level/effects/light_flicker_effect.hpp"
#include "level/effects/offset_scrolling.hpp"
#include "level/effects/rotate_object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/render/light2d.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/image.hpp"
#include "shared/effects/blink_point_light.hpp"

namespace zr {
namespace {

using test::SetField;

class AmbientEffects : public ::testing::Test {
 protected:
  void SetUp() override { Random::Seed(5); }

  // An inactive object with `setup` run on it, then switched on (so creation sees it).
  template <class Fn>
  Object* Make(const char* name, Fn&& setup, Object* parent = nullptr) {
    Object* o = engine.CreateObject(name, parent);
    o->SetActive(false);
    setup(*o);
    o->SetActive(true);
    return o;
  }
  // Adding 0.5 rounds to the nearest whole number of fixed steps. A plain cast would lose a step
  // whenever the quotient lands just under a whole number.
  void Run(double seconds) { test::Step(engine, static_cast<int>(seconds / Time::kFixedDeltaTime + 0.5)); }

  Engine engine;
};

// A flicker of one series: how many flicks each drawn series gave, over a minute.
std::vector<int> FlicksPerSeries(Engine& engine, int count_flick, bool random_counts) {
  Object* lamp = engine.CreateObject("Lamp");
  lamp->SetActive(false);
  lamp->AddComponent<Light2D>();
  auto* flicker = lamp->AddComponent<LightFlickerEffect>();
  // The table holds a single entry, so every series works with the same count_flick and the same
  // 0.1 to 0.3 range.
  SetField(flicker, "m_time_flick", {{{"min", 0.1}, {"max", 0.3}, {"count_flick", count_flick}}});
  SetField(flicker, "m_is_count_flick_random", random_counts);
  lamp->SetActive(true);
  std::vector<int> series;
  bool was_flick = false;
  int in_series = 0;
  for (int i = 0; i < 3600; ++i) {
    test::Step(engine);
    // A flick usually spans several steps, so it is counted only on the step where IsFlick turns
    // from false to true.
    const bool starts = flicker->IsFlick() && !was_flick;
    // Must be updated before the continue below, otherwise the end of a flick would go unnoticed
    // and the next one would not count as a start.
    was_flick = flicker->IsFlick();
    if (!starts) continue;
    ++in_series;
    if (flicker->CountFlick() < 0) {  // the last flick of its series
      series.push_back(in_series);
      in_series = 0;
    }
  }
  engine.Destroy(lamp);
  // A series still running when the loop ends has not been pushed, so the result holds finished
  // series only.
  return series;
}

// With count_flick 3, random counts must span 1 to 3, while fixed counts must give 4, one more
// than the setting.
TEST_F(AmbientEffects, AFlickerSeriesGivesOneToCountFlicksOrExactlyOneMore) {
  const std::vector<int> random = FlicksPerSeries(engine, 3, true);
  // Enough finished series are needed for both ends of the range to turn up in the draws.
  ASSERT_GT(random.size(), 20u);
  // The first series is series 0 before any draw: it gives a single flick.
  int lowest = 99, highest = 0;
  for (std::size_t i = 1; i < random.size(); ++i) {
    lowest = std::min(lowest, random[i]);
    highest = std::max(highest, random[i]);
  }
  EXPECT_EQ(lowest, 1);
  EXPECT_EQ(highest, 3);

  const std::vector<int> fixed = FlicksPerSeries(engine, 3, false);
  ASSERT_GT(fixed.size(), 5u);
  // Starts at index 1 for the same reason as above: the first series is not a drawn one.
  for (std::size_t i = 1; i < fixed.size(); ++i) EXPECT_EQ(fixed[i], 4) << "series " << i;
}

TEST_F(AmbientEffects, ALampDimsDuringAFlickAndBurnsFullBetweenThem) {
  Light2D* light = nullptr;
  LightFlickerEffect* flicker = nullptr;
  Make("Lamp", [&](Object& o) {
    Object* bulb = engine.CreateObject("Bulb", &o);
    light = bulb->AddComponent<Light2D>();
    flicker = o.AddComponent<LightFlickerEffect>();
    SetField(flicker, "minIntensity", 0.2);
    SetField(flicker, "maxIntensity", 1.5);
    // Equal min and max leave no spread in the interval, so the outcome does not depend on the
    // draw.
    SetField(flicker, "m_time_flick", {{{"min", 0.5}, {"max", 0.5}, {"count_flick", 1}}});
  });
  EXPECT_FLOAT_EQ(light->Intensity(), 1.5f) << "the light of a child, at full at once";
  test::Step(engine);
  ASSERT_TRUE(flicker->IsFlick());
  // Starts above maxIntensity 1.5, so the first reading replaces it.
  float lowest = 2.0f;
  while (flicker->IsFlick()) {
    test::Step(engine);
    lowest = std::min(lowest, light->Intensity());
  }
  // Intensity is read once a step, so the dip may be caught slightly above its bottom: up to 0.21
  // passes for a minimum of 0.2, but nothing below 0.2 does.
  EXPECT_LE(lowest, 0.21f);
  EXPECT_GE(lowest, 0.2f);
  Run(0.3);
  EXPECT_FLOAT_EQ(light->Intensity(), 1.5f) << "the pause burns full";

  // Without a series there is nothing to do: the lamp stays steady.
  LightFlickerEffect* idle = nullptr;
  Make("Steady", [&](Object& o) {
    o.AddComponent<Light2D>();
    idle = o.AddComponent<LightFlickerEffect>();
  });
  EXPECT_FALSE(idle->Enabled());
}

TEST_F(AmbientEffects, TimedEffectsFollowGameTime) {
  struct Case {
    const char* what;
    double seconds;
  };
  // A muzzle flash is dark and back in the pool after its 0.15 s.
  Object* flash_template = engine.CreateObject("FlashTemplate");
  flash_template->SetActive(false);
  engine.CreateObject("Light", flash_template)->AddComponent<Light2D>();
  flash_template->AddComponent<BlinkPointLight>();
  // The template itself stays switched off. The instance from the pool is the one tested, and its
  // active flag tells whether it has been given back.
  Object* flash = SimplePool::Spawn(flash_template, {0, 0, 0});
  auto* blink = flash->GetComponent<BlinkPointLight>();
  blink->StartBlink();
  Run(0.1);
  EXPECT_TRUE(flash->ActiveSelf());
  EXPECT_GT(blink->GetLight()->Intensity(), 0.0f);
  // 0.1 s and 0.08 s make 0.18 s, just past the 0.15 s of the flash.
  Run(0.08);
  EXPECT_FALSE(flash->ActiveSelf()) << "back in the pool";
  EXPECT_FALSE(blink->GetLight()->Enabled());

  // A spinner turns 1000 degrees a second: 0.5 s is 500 degrees, 140 past a full turn.
  Object* fan = Make("Fan", [](Object& o) { o.AddComponent<RotateObject>(); });
  Run(0.5);
  // At 1000 degrees a second, half a degree is 0.5 ms, so a single step too many or too few would
  // fail.
  EXPECT_NEAR(fan->GetTransform().LocalRotation(), 140.0f, 0.5f);
  // Paused, nothing turns.
  Time::SetTimeScale(0);
  Run(0.5);
  // The scale belongs to Time and not to an object, so without this reset the scrolling checks
  // below would run on stopped time.
  Time::SetTimeScale(1);
  EXPECT_NEAR(fan->GetTransform().LocalRotation(), 140.0f, 0.5f);

  // A scrolling picture wraps once a second at speed 1 and 0.25 s shifts it a quarter.
  Image* image = nullptr;
  SpriteRenderer* sprite = nullptr;
  Make("Fog", [&](Object& o) {
    image = o.AddComponent<Image>();
    SetField(o.AddComponent<OffsetScrolling>(), "scrollSpeed", 0.25);
  });
  Make("Water", [&](Object& o) {
    sprite = o.AddComponent<SpriteRenderer>();
    SetField(o.AddComponent<OffsetScrolling>(), "scrollSpeed", 1.5);
  });
  for (const Case& c : {Case{"a little later", 0.4}, Case{"past a wrap", 1.3}}) {
    Run(c.seconds);
    // The expected offset comes from total game time, not from c.seconds, because the effects
    // above have already used some time and the two cases run on from each other.
    const double t = Time::GameTime();
    const float u_image = static_cast<float>(t * 0.25 - std::floor(t * 0.25));
    // Keeps only the fraction. At t = 1.5, speed 1.5 gives 2.25 and an offset of 0.25, while the
    // image at speed 0.25 gives 0.375.
    const float u_sprite = static_cast<float>(t * 1.5 - std::floor(t * 1.5));
    EXPECT_NEAR(image->TextureOffset().x, u_image, 1e-4f) << c.what;
    EXPECT_NEAR(image->TextureOffset().y, u_image, 1e-4f) << c.what;
    EXPECT_NEAR(sprite->TextureOffset().x, u_sprite, 1e-4f) << c.what;
  }
}

TEST_F(AmbientEffects, AFinishedEffectSwitchesOffDetachedAndAMirroredParentTurnsItRound) {
  Object* zombie = engine.CreateObject("Zombie");
  zombie->GetTransform().SetLocalScale({-1, 1, 1});
  ParticleSystem* system = nullptr;
  Object* smoke = Make(
      "Smoke",
      [&](Object& o) {
        system = o.AddComponent<ParticleSystem>();
        SetField(system, "m_looping", false);
        // Emission lasts 0.3 s and a particle lives 0.2 s, so the last one is gone after about 0.5
        // s. The checks below fall just after 0.3 s, while particles remain, and after 0.7 s.
        SetField(system, "m_duration", 0.3);
        SetField(system, "m_lifetime", {0.2, 0.2});
        auto* disable = o.AddComponent<DisableParticle>();
        SetField(disable, "m_is_parent_null", true);
      },
      zombie);
  test::Step(engine);
  EXPECT_NEAR(std::fabs(smoke->GetTransform().LocalRotation() - 180.0f), 0.0f, 0.01f)
      << "under a parent looking left it turns a half turn";
  Run(0.3);
  EXPECT_TRUE(smoke->ActiveSelf()) << "its last particles still live";
  Run(0.4);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_FALSE(smoke->ActiveSelf());
  // With m_is_parent_null set, the smoke also leaves the zombie when it switches off.
  EXPECT_EQ(smoke->Parent(), nullptr);
}

TEST_F(AmbientEffects, CopiesRideTheLiveParticlesAndWaitWhileTheyAreGone) {
  Object* ember = engine.CreateObject("EmberGlow");
  ember->SetActive(false);
  for (const bool world : {true, false}) {
    ParticleSystem* system = nullptr;
    AttachObjectsToParticles* attach = nullptr;
    Object* fire = Make(world ? "Fire" : "LocalFire", [&](Object& o) {
      o.GetTransform().SetPosition({3, 1, 0});
      system = o.AddComponent<ParticleSystem>();
      // No steady emission: the burst of five at time 0 is the only source, and it stays under the
      // limit of 8, so the count is exact.
      SetField(system, "m_rate", 0);
      SetField(system, "m_max_particles", 8);
      SetField(system, "m_world_space", world);
      SetField(system, "m_lifetime", {0.5, 0.5});
      SetField(system, "m_looping", false);
      SetField(system, "m_bursts", {{{"time", 0}, {"count", 5}}});
      attach = o.AddComponent<AttachObjectsToParticles>();
      SetField(attach, "m_template", {{"path", "EmberGlow"}});
    });
    // Every particle lives 0.5 s, so all five are alive at 0.2 s and all are gone after the
    // further 0.6 s.
    Run(0.2);
    ASSERT_EQ(system->ParticleCount(), 5);
    ASSERT_EQ(attach->Instances().size(), 5u);
    for (int i = 0; i < 5; ++i) {
      // Instance i belongs to particle i, which is what lets the positions be compared pairwise.
      Object* copy = attach->Instances()[static_cast<std::size_t>(i)].Get();
      ASSERT_NE(copy, nullptr);
      EXPECT_TRUE(copy->ActiveSelf());
      const Vector2 at = copy->GetTransform().Position().XY();
      EXPECT_NEAR(Vector2::Distance(at, system->ParticleWorldPosition(i)), 0.0f, 1e-3f) << (world ? "world" : "local");
    }
    Run(0.6);
    EXPECT_EQ(system->ParticleCount(), 0);
    // The copies are switched off rather than destroyed, so their references can still be followed
    // here.
    for (const Ref<Object>& copy : attach->Instances()) EXPECT_FALSE(copy->ActiveSelf());
    engine.Destroy(fire);
  }
}

}  // namespace
}  // namespace zr
