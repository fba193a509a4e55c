/*
 * Plays the level controller through whole situations: deaths, a win, pausing, restarting and the
 * two-player screen. Open builds a new engine, loads the test level under the requested name and
 * clicks through the mission panel, so every case starts in running play. Cases then send bus
 * events, keys or button clicks, let time pass with RunReal, and read panels, saved progress and
 * the scenes asked for. Timing matters throughout, as panels and scene changes follow their
 * triggers after a delay. Two plain tests cover the scene order and level numbers without opening
 * a level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../support/game_test_helpers.hpp"
#include "../support/program_run.hpp"
#include "foundations/constants.hpp"
#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "level/flow/level_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/input/input_module.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/button.hpp"
#include "shared/progress/level_number.hpp"
#include "shared/progress/next_load_scene.hpp"
#include "ui/panels/panel_game_over.hpp"
#include "ui/panels/panel_pause.hpp"
#include "ui/panels/panel_respawn_player.hpp"

namespace zr {
namespace {

using TypePlayer = Constants::TypePlayer;

// The small test level on the common scaffolding, opened under any level name, so
// the number the controller reads is the one a case asks for.
class LevelFlow : public ::testing::Test {
 protected:
  void Open(const std::string& scene, bool two_players = false, Constants::Device device = Constants::Device::MOBILE) {
    // The old engine must be gone before the next is built. Assigning straight away would create
    // the new one first, and two would exist for a moment.
    engine.reset();
    engine = std::make_unique<Engine>();
    // The store is opened on disk only for a case that has set data_dir before calling Open.
    if (!data_dir.empty()) SavedState::Store().Open(data_dir.string());
    // As a scripted opening of the previous scene could have left it.
    Constants::IS_BLOCK_CONTROLL = true;
    // Player count and device are set before the scene loads, so the level finds them when it
    // starts.
    Constants::SetTwoPlayer(two_players);
    Constants::DEVICE = device;
    engine->SetSceneBuilder([this](const std::string& name, Scene& scene) {
      // Records every scene asked for. Names that do not start with level_ succeed as empty
      // scenes, so a change to a shop or comic needs no scene file.
      requested.push_back(name);
      if (name.rfind("level_", 0) != 0) return true;
      const auto file = Resources::FindFile("Scenes/level_4", {".json"});
      return file && ObjectBuilder::LoadScene(*file, scene);
    });
    ASSERT_TRUE(engine->LoadSceneNow(scene));
    // Drops the level's own loading, so that cases see only the scenes requested during play.
    requested.clear();
    level = engine->ActiveScene().Find("Level")->GetComponent<LevelManager>();
    ASSERT_NE(level, nullptr);
    // Past the fade-in, then the mission panel's play button: the game runs at speed 1.
    RunReal(1.3f);
    Button* play = Find<Button>("Canvas/PanelBoost/Panel/ButtonPlay");
    ASSERT_NE(play, nullptr);
    play->Click();
    RunReal(0.7f);
    ASSERT_FLOAT_EQ(Time::TimeScale(), 1.0f);
  }
  template <class T>
  T* Find(const char* path) const {
    // A missing object gives null, the same as a missing component.
    Object* o = level->GetObject()->Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Seconds here are engine time before the time scale is applied: while the game is paused, ticks
  // still run but game time stands still.
  void RunReal(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.02f) engine->Tick(0.02);
  }
  // The game-over panel shows itself by its dimmed backdrop.
  bool GameOverShown() const { return level->GetObject()->Find("Canvas/PanelGameOver/ImageFade")->ActiveSelf(); }
  bool RespawnShown(const char* panel) const { return Find<PanelRespawnPlayer>(panel)->isActivePanel(); }

  // Outlives the engine, which writes the saved state when it goes.
  ScratchDir scratch{"zr_level_flow"};
  std::unique_ptr<Engine> engine;
  std::filesystem::path data_dir;
  LevelManager* level = nullptr;
  std::vector<std::string> requested;
};

TEST_F(LevelFlow, DeathsLeadToRespawnOffersOrTheGameOver) {
  struct Case {
    bool two_players;
    std::vector<TypePlayer> deaths;
    bool respawn_one, respawn_two, game_over;
  };
  // A lone player's death ends the game, and with two players the dead one is offered a respawn.
  // In the last case the second death also withdraws the offer made for the first.
  const Case cases[] = {
      {false, {TypePlayer::PLAYERONE}, false, false, true},
      {true, {TypePlayer::PLAYERONE}, true, false, false},
      {true, {TypePlayer::PLAYERTWO}, false, true, false},
      {true, {TypePlayer::PLAYERONE, TypePlayer::PLAYERTWO}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "two players " << c.two_players << ", deaths " << c.deaths.size());
    Open("level_4", c.two_players);
    for (TypePlayer p : c.deaths) {
      Messenger::Broadcast(GameEvents::DESTROY_PLAYER, p);
      RunReal(1.0f);
    }
    // The game-over panel waits 2.5 s of game time after the last death.
    EXPECT_FALSE(GameOverShown());
    // Together with the second already run, 3 s have passed since the last death, beyond the 2.5 s
    // wait.
    RunReal(2.0f);
    EXPECT_EQ(RespawnShown("Canvas/PanelRespawnPlayerOne"), c.respawn_one);
    EXPECT_EQ(RespawnShown("Canvas/PanelRespawnPlayerTwo"), c.respawn_two);
    EXPECT_EQ(GameOverShown(), c.game_over);
  }
}

TEST_F(LevelFlow, AWonLevelIgnoresLaterDeathsAndGoesOn) {
  data_dir = scratch / "data";
  Open("level_5");
  // Progress must equal the level being played, since only a win on the furthest level moves it
  // on.
  SavedGame::SetProgressLevel(5);
  Messenger::Broadcast(GameEvents::NEXT_LEVEL);
  // In the frame of the win, before the banner has even moved, the progress is on
  // disk: a game closed during the banner keeps the win.
  EXPECT_EQ(SavedGame::ProgressLevel(), 6);
  std::ifstream file(data_dir / SavedStateStore::kFileName);
  const nlohmann::json on_disk = nlohmann::json::parse(file, nullptr, false);
  EXPECT_EQ(on_disk.value(Constants::PROGRESSLEVEL, 0), 6);
  RunReal(0.5f);
  Messenger::Broadcast(GameEvents::DESTROY_PLAYER, TypePlayer::PLAYERONE);
  // Longer than the 2.5 s after which a death would bring up the game-over panel. It is now 4.5 s
  // after the win, and the scene change must still be pending.
  RunReal(4.0f);
  EXPECT_FALSE(GameOverShown());
  EXPECT_TRUE(level->IsNextLevel());
  EXPECT_TRUE(requested.empty()) << "the banner keeps its timing";
  RunReal(1.5f);
  ASSERT_EQ(requested, std::vector<std::string>{"SelectCharacter"});
  // The shop is loaded first and the level to follow is left here for it.
  EXPECT_EQ(NextLoadScene::Get()->NextScene(), "level_6");
  engine.reset();
}

TEST_F(LevelFlow, WinningAdvancesProgressOnlyFromTheFurthestLevel) {
  struct Case {
    std::optional<int> stored;
    int level;
    int expected;
  };
  // A replay of level 4 keeps progress at 7, winning level 7 raises it to 8, and with nothing
  // stored a win on level 1 gives 2. The last case relies on the new engine not carrying over the
  // progress of the one before.
  for (const Case c : {Case{7, 4, 7}, Case{7, 7, 8}, Case{std::nullopt, 1, 2}}) {
    SCOPED_TRACE(c.level);
    Open("level_" + std::to_string(c.level));
    if (c.stored) SavedGame::SetProgressLevel(*c.stored);
    Messenger::Broadcast(GameEvents::NEXT_LEVEL);
    RunReal(5.5f);
    // The default of -1 tells a missing key from any expected progress.
    EXPECT_EQ(SavedState::GetInt(Constants::PROGRESSLEVEL, -1), c.expected);
    EXPECT_FALSE(SavedState::HasKey(Constants::PROGRESSMULTI));
  }
}

TEST(LevelFlowGraph, WonLevelsLeadToTheComicTheShopOrTheEnding) {
  EXPECT_EQ(LevelManager::SceneAfterWin(2), "Comics_2");
  EXPECT_EQ(LevelManager::SceneAfterWin(5), "SelectCharacter");
  EXPECT_EQ(LevelManager::SceneAfterWin(10), "Congratulation");
  // Numbers past the last level lead to the ending too.
  EXPECT_EQ(LevelManager::SceneAfterWin(12), "Congratulation");
  EXPECT_EQ(LevelManager::NextLevelScene(2), "level_3");
  // This one simply counts up and does not stop at the last level. SceneAfterWin is what decides
  // on the ending.
  EXPECT_EQ(LevelManager::NextLevelScene(10), "level_11");
}

TEST(LevelNumber, DigitsOfTheNameOrZero) {
  Engine engine;
  EXPECT_EQ(LevelNumberFromName("level_3"), 3);
  EXPECT_EQ(LevelNumberFromName("net_level_12"), 12);
  EXPECT_EQ(LevelNumberFromName("Level_10"), 10);
  EXPECT_EQ(LevelNumberFromName("menu"), 0);
  EXPECT_EQ(LevelNumberFromName(""), 0);
  // The digits do not fit an int, and the result is 0, the same as for a name without a number.
  EXPECT_EQ(LevelNumberFromName("level_99999999999"), 0);
}

TEST_F(LevelFlow, TwoPlayersOnADesktopSplitTheScreenSideBySide) {
  Open("level_4", true, Constants::Device::DESKTOP);
  Object* rig_2 = engine->FindWithTag("Cam_2");
  ASSERT_NE(rig_2, nullptr);
  const Camera* cam_1 = Find<Camera>("CameraRig1/Pivot/Main Camera");
  const Camera* cam_2 = Find<Camera>("CameraRig2/Pivot/Main Camera");
  EXPECT_FLOAT_EQ(cam_1->Rect().width, 0.5f);
  EXPECT_FLOAT_EQ(cam_2->Rect().width, 0.5f);
  // The second view starts halfway across, so the two halves meet without overlapping.
  EXPECT_FLOAT_EQ(cam_2->Rect().x, 0.5f);
  // Side by side, both views stay upright.
  EXPECT_FLOAT_EQ(cam_1->GetTransform().Rotation(), 0.0f);
  EXPECT_FLOAT_EQ(cam_2->GetTransform().Rotation(), 0.0f);
  EXPECT_FALSE(level->GetObject()->Find("Canvas/PanelPlayerOne")->ActiveSelf());
  // On a desktop the second player gets the PC panel in place of PanelPlayerTwo.
  EXPECT_TRUE(level->GetObject()->Find("Canvas/PanelPlayerTwoPC")->ActiveSelf());
  EXPECT_FALSE(level->GetObject()->Find("Canvas/PanelPlayerTwo")->ActiveSelf());
}

TEST_F(LevelFlow, EscapePausesAndIsIgnoredForAMomentOfPlayAfterwards) {
  Open("level_4");
  PanelPause* pause = Find<PanelPause>("Canvas/PanelPause");
  // Press and release each get a couple of ticks, so the input is seen in both states and the next
  // press counts as a new one.
  auto press_escape = [this] {
    engine->Module<InputModule>().QueueKey(Key::Escape, true);
    RunReal(0.04f);
    engine->Module<InputModule>().QueueKey(Key::Escape, false);
    RunReal(0.04f);
  };
  press_escape();
  ASSERT_TRUE(pause->isActivePanel());
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
  // The paused game stands still, so the lock-out waits for play to resume.
  RunReal(2.0f);
  Find<Button>("Canvas/PanelPause/Panel/ButtonPlay")->Click();
  // One second after the click the lock-out is still running, so the next Escape does nothing. The
  // 1.2 s further on takes play past it.
  RunReal(1.0f);
  ASSERT_FALSE(pause->isActivePanel());
  press_escape();
  EXPECT_FALSE(pause->isActivePanel());
  RunReal(1.2f);
  press_escape();
  EXPECT_TRUE(pause->isActivePanel());
}

TEST_F(LevelFlow, RestartFromThePauseReloadsTheLevelAtFullSpeed) {
  Open("level_7");
  // Opened directly, so this case does not depend on the Escape key or its lock-out.
  Find<PanelPause>("Canvas/PanelPause")->ShowPanel(nullptr);
  RunReal(0.7f);
  Find<Button>("Canvas/PanelPause/Panel/ButtonRestartGame")->Click();
  RunReal(2.0f);
  // Exactly one request, for the level's own name: the restart goes through no other scene.
  ASSERT_EQ(requested, std::vector<std::string>{"level_7"});
  // The pause had stopped time, so the reload must bring the scale back to 1.
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(engine->ActiveScene().Name(), "level_7");
}

TEST_F(LevelFlow, OnePlayerSwitchesTheSecondRigOffAndFreesControl) {
  Open("level_4");
  EXPECT_FALSE(level->GetObject()->Find("CameraRig2")->ActiveSelf());
  // Open sets this flag to true before loading, so false here means the level itself has cleared
  // it.
  EXPECT_FALSE(Constants::IS_BLOCK_CONTROLL);
  EXPECT_EQ(level->LevelNumber(), 4);
}

}  // namespace
}  // namespace zr
