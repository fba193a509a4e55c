#include <gtest/gtest.h>

#include "foundations/saved_game.hpp"
#include "level/story/logo_script.hpp"
#include "platform/core/engine.hpp"

namespace zr {
namespace {

TEST(LogoScriptTest, EachPassThroughTheLogoCountsOneStartAndOpensTheMenu) {
  Engine engine;
  SavedGame::SetGameStartCount(4);
  LogoScript* logo = engine.CreateObject("Logo")->AddComponent<LogoScript>();
  logo->go_to_main_menu();
  logo->go_to_main_menu();  // the animation event of a replayed state
  EXPECT_EQ(SavedGame::GameStartCount(), 5);
  EXPECT_TRUE(engine.HasPendingSceneLoad());
}

}  // namespace
}  // namespace zr
