#pragma once

#include <string>

#include <gtest/gtest.h>

#include "foundations/constants.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/resources.hpp"
#include "platform/nav/navigation.hpp"

namespace zr::enemy_test {

// An open yard 40 x 20 with a walkable surface and a level goal's enemy container;
// players, walls and enemies are placed by each test.
class ZombieYard : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(11);
    engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
      const auto file = Resources::FindFile("Scenes/" + name, {".json"});
      return file && ObjectBuilder::LoadScene(*file, scene);
    });
    ASSERT_TRUE(engine.LoadSceneNow("zombie_yard"));
  }

  // A fresh yard for the next case of a table.
  void Reload() { ASSERT_TRUE(engine.LoadSceneNow("zombie_yard")); }

  // A copy of a template ("Prefabs/...") at a position; `setup` runs on the inactive
  // copy first (fields, scale) so creation sees it.
  template <class Fn>
  Object* Place(const std::string& tmpl, Vector2 position, Fn&& setup) {
    const Object* t = Resources::LoadTemplate(tmpl);
    EXPECT_NE(t, nullptr) << tmpl;
    if (!t) return nullptr;
    CloneMap map;
    std::unique_ptr<Object> copy = CloneTree(*t, map);
    copy->GetTransform().SetPosition({position.x, position.y, 0.0f});
    setup(*copy);
    return engine.Adopt(std::move(copy));
  }
  Object* Place(const std::string& tmpl, Vector2 position) {
    return Place(tmpl, position, [](Object&) {});
  }
  // A wall whose centre is `centre` and size `size`; the surface is baked again.
  Object* Wall(Vector2 centre, Vector2 size) {
    Object* w = Place("Prefabs/EnemyTest/Wall", centre, [&](Object& o) {
      o.GetTransform().SetLocalScale({size.x, size.y, 1.0f});
    });
    Navigation::Current().Bake();
    return w;
  }

  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / Time::kFixedDeltaTime + 0.5); ++i)
      engine.Tick(Time::kFixedDeltaTime);
  }
  template <class Fn>
  bool RunUntil(double seconds, Fn&& done) {
    for (int i = 0; i < static_cast<int>(seconds / Time::kFixedDeltaTime + 0.5); ++i) {
      engine.Tick(Time::kFixedDeltaTime);
      if (done()) return true;
    }
    return false;
  }

  Engine engine;
};

}  // namespace zr::enemy_test
