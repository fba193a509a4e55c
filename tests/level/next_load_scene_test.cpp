/*
 * Checks that the next scene's name starts as level_1 and that a changed name is kept when another
 * scene loads.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "shared/progress/next_load_scene.hpp"

namespace zr {
namespace {

TEST(NextLoadSceneTest, StartsAtTheFirstLevelAndOutlivesSceneLoads) {
  Engine engine;
  // Accepts every name, so the load succeeds without a scene file.
  engine.SetSceneBuilder([](const std::string&, Scene&) { return true; });
  ASSERT_NE(NextLoadScene::Get(), nullptr);
  EXPECT_EQ(NextLoadScene::Get()->NextScene(), "level_1");
  NextLoadScene::Get()->SetNextScene("level_4");
  ASSERT_TRUE(engine.LoadSceneNow("SelectCharacter"));
  ASSERT_NE(NextLoadScene::Get(), nullptr);
  EXPECT_EQ(NextLoadScene::Get()->NextScene(), "level_4");
}

}  // namespace
}  // namespace zr
