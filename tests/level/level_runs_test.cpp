/*
 * Plays levels in the real program with scripted input and checks the JSON state dump that comes
 * back. A test passes its flags and input to Run(), which writes the input into the scratch
 * directory and starts the program; Object(), Events() and Fill() then read the dump. The seed is
 * the same for every run here, so a test varies only its flags, input and length. The dump is
 * checked to be an object before anything is looked up in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"

namespace zr {
namespace {

// A bare array element without brackets: a test wraps it in "[" and "]" and appends further steps
// with a leading comma.
constexpr const char* kPlay = R"({"t":2.5,"click":"Level/Canvas/PanelBoost/Panel/ButtonPlay"})";
// Ends with a slash, so a gauge's relative path can be appended directly.
constexpr const char* kHud = "Level/Canvas/PanelPlayerOne/HudPlayerOne/";

// Levels played by the real program: scripted input in, the state dump out.
class LevelRun : public ::testing::Test {
 protected:
  // Takes args by value, because the flags shared by all runs are appended to the test's own.
  nlohmann::json Run(std::vector<std::string> args, const std::string& input, double seconds) {
    args.insert(args.end(), {"--headless", "--seed", "3", "--seconds", std::to_string(seconds), "--input",
                             dir.Write("input.json", input)});
    return RunForDump(dir, args);
  }
  // The returned pointer points into the dump, so the dump must outlive it. An unknown path gives
  // nullptr.
  static const nlohmann::json* Object(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"]) {
      if (o["path"] == path) return &o;
    }
    return nullptr;
  }
  // Each comparison adds 0 or 1, so an event that never happened counts as 0.
  static int Events(const nlohmann::json& dump, const std::string& name) {
    int n = 0;
    for (const auto& e : dump["events"]) n += e["name"] == name;
    return n;
  }
  // A missing object gives -1, which equals neither a full gauge (1) nor an empty one (0).
  static float Fill(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* o = Object(dump, path);
    return o ? (*o)["components"]["Image"]["m_fill_amount"].get<float>() : -1.0f;
  }

  // The test framework builds a new fixture for each test, so runs in different tests do not share
  // this member.
  ScratchDir dir{"zr_level_run"};
};

// The button goes down at 3 s, half a second after play is clicked, and is never released. The win
// must be announced once and move the saved progress from 4 to 5.
TEST_F(LevelRun, TheTestLevelIsWonWithTheFireButtonHeld) {
  const std::string level = std::string(ZR_FIXTURE_DIR) + "/Scenes/level_4.json";
  const nlohmann::json dump = Run({"--touch", "--scene-file", level, "--pref", "progress_level=4"},
                                  std::string("[") + kPlay + R"(,{"t":3,"button":"Shoot","down":true}])", 30.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(Events(dump, "NextLevel"), 1);
  EXPECT_EQ(Events(dump, "KILL"), 2);
  EXPECT_EQ(dump["saved_state"]["progress_level"], 5);
  // The loadout scene is asked for (this run has none, so it stays empty).
  EXPECT_EQ(dump["scene"], "SelectCharacter");
}

// The run stops on the NextLevel event instead of using its 30 s, so progress saved only some time
// after the win would be lost here.
TEST_F(LevelRun, ARunEndedInTheFrameOfTheWinKeepsTheProgress) {
  const std::string level = std::string(ZR_FIXTURE_DIR) + "/Scenes/level_4.json";
  const nlohmann::json dump =
      Run({"--touch", "--scene-file", level, "--pref", "progress_level=4", "--until-event", "NextLevel"},
          std::string("[") + kPlay + R"(,{"t":3,"button":"Shoot","down":true}])", 30.0);
  ASSERT_TRUE(dump.is_object());
  ASSERT_EQ(Events(dump, "NextLevel"), 1);
  EXPECT_EQ(dump["saved_state"]["progress_level"], 5);
  EXPECT_EQ(dir.ReadJson("data/saved_state.json")["progress_level"], 5) << "on disk, not only in memory";
}

TEST_F(LevelRun, FiringDrainsTheEnergyGauge) {
  const nlohmann::json dump = Run({"--touch", "--scene", "level_3"},
                                  std::string("[") + kPlay + R"(,{"t":3,"button":"Shoot","down":true}])", 12.0);
  ASSERT_TRUE(dump.is_object());
  // The health gauge checked next must still be full, so the drain belongs to firing and not to
  // damage.
  EXPECT_LT(Fill(dump, std::string(kHud) + "EnergyBar/ChargeBar"), 0.9f);
  EXPECT_FLOAT_EQ(Fill(dump, std::string(kHud) + "HpBar/ImageBackground/ImageHp"), 1.0f);
}

// After the play click there is no input for the rest of the 80 s, so the player neither moves nor
// shoots.
TEST_F(LevelRun, APlayerStandingInTheMarketIsFoundKilledAndTheGameIsOver) {
  const nlohmann::json dump = Run({"--touch", "--scene", "level_3"}, std::string("[") + kPlay + "]", 80.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(Events(dump, "DestroyPlayer"), 1);
  EXPECT_EQ(Events(dump, "NextLevel"), 0);
  EXPECT_FLOAT_EQ(Fill(dump, std::string(kHud) + "HpBar/ImageBackground/ImageHp"), 0.0f);
  const nlohmann::json* backdrop = Object(dump, "Level/Canvas/PanelGameOver/ImageFade");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_TRUE((*backdrop)["active_in_hierarchy"].get<bool>());
}

TEST_F(LevelRun, TwoPlayersOnADesktopGetTwoBodiesAndTwoHalves) {
  const nlohmann::json dump = Run({"--desktop", "--two-players", "--scene", "level_1"}, "[]", 2.0);
  ASSERT_TRUE(dump.is_object());
  ASSERT_NE(Object(dump, "VUZAV"), nullptr);
  ASSERT_NE(Object(dump, "VUZAV_2"), nullptr);
  const nlohmann::json* cam_1 = Object(dump, "Level/CameraRig1/Pivot/Main Camera");
  const nlohmann::json* cam_2 = Object(dump, "Level/CameraRig2/Pivot/Main Camera");
  ASSERT_TRUE(cam_1 && cam_2);
  EXPECT_TRUE((*cam_2)["active_in_hierarchy"].get<bool>());
  // Rects are fractions of the screen: the first camera is 0.5 wide, and the second starts at 0.5
  // and is 0.5 wide, which fills the right half.
  EXPECT_EQ((*cam_1)["components"]["Camera"]["m_rect"]["width"], 0.5);
  EXPECT_EQ((*cam_2)["components"]["Camera"]["m_rect"]["x"], 0.5);
  EXPECT_EQ((*cam_2)["components"]["Camera"]["m_rect"]["width"], 0.5);
  EXPECT_EQ((*cam_2)["rotation"], 0.0);
  EXPECT_EQ(Events(dump, "SetTrsfToCam"), 1);
  EXPECT_EQ(Events(dump, "SetTrsfToCam_2"), 1);
}

// D is held from 3 s to 5.5 s, and the rest of the 48 s leaves time for the opening and the play
// after it.
TEST_F(LevelRun, WalkingIntoTheFirstLevelsOpeningPlaysItWholeAndTheLevelGoesOn) {
  const nlohmann::json dump =
      Run({"--desktop", "--scene", "level_1"},
          std::string("[") + kPlay + R"(,{"t":3,"key":"D","down":true},{"t":5.5,"key":"D","down":false}])", 48.0);
  ASSERT_TRUE(dump.is_object());
  std::vector<std::string> speakers;
  for (const auto& e : dump["events"]) {
    if (e["name"] == "Monolog") speakers.push_back(e["arguments"][0]["speaker"]);
  }
  const std::string stage = "OpeningStage/";
  // The order matters as well as the cast: six lines by Dori, then one by Witness, and Survivor1
  // on both sides of Survivor2.
  const std::vector<std::string> opening = {
      stage + "Dori", stage + "Dori",    stage + "Dori",      stage + "Dori",      stage + "Dori",
      stage + "Dori", stage + "Witness", stage + "Survivor1", stage + "Survivor2", stage + "Survivor1"};
  // The player's own arrival line comes first.
  ASSERT_GE(speakers.size(), opening.size() + 1);
  // Skips the arrival line and compares the next ten. The size check above keeps both iterators
  // inside the vector, and later lines are ignored.
  EXPECT_EQ(std::vector<std::string>(speakers.begin() + 1, speakers.begin() + 1 + opening.size()), opening);
  EXPECT_GE(Events(dump, "KILL"), 1);
  int roars = 0;
  for (const auto& s : dump["sounds"]) roars += s["clip"] == "zombie_roar";
  EXPECT_EQ(roars, 1);
  const nlohmann::json* yellow = Object(dump, "Level/Goal/Enemy/ZombieYellow");
  ASSERT_NE(yellow, nullptr);
  EXPECT_TRUE((*yellow)["active_in_hierarchy"].get<bool>());
  const nlohmann::json* player = Object(dump, "VUZAV");
  ASSERT_NE(player, nullptr);
  EXPECT_LT((*player)["position"][0].get<float>(), -29.0f) << "the player was put back at the plaza's edge";
  EXPECT_FALSE((*Object(dump, "OpeningStage/OpeningCamera"))["active"].get<bool>());
  // The opening's own kill must not count as winning the level.
  EXPECT_EQ(Events(dump, "NextLevel"), 0);
}

}  // namespace
}  // namespace zr
