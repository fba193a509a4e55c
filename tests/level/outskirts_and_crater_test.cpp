/*
 * Plays levels 9 and 10 in the real program and checks the state dump and the log. Play() adds the
 * flags common to the parameterized runs, with the level number taken from the test parameter, and
 * each of those tests runs once per level. They cover a quiet load, a win by the built-in player
 * and a loss by an idle one. A separate test measures the mist of level 9 from the dumped objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"
#include "platform/data/json_file.hpp"

namespace zr {
namespace {

// The misty outskirts (level 9) and the crater (level 10), played whole by the real program.
class OutskirtsAndCrater : public ::testing::TestWithParam<int> {
 protected:
  std::string Scene() const { return "level_" + std::to_string(GetParam()); }

  // The saved progress is set to the level being played, so the run starts with that level as the
  // one reached.
  nlohmann::json Play(std::vector<std::string> args, double seconds) {
    args.insert(args.end(), {"--headless", "--seed", "5", "--scene", Scene(), "--pref",
                             "progress_level=" + std::to_string(GetParam()), "--seconds", std::to_string(seconds)});
    return RunForDump(dir, args);
  }
  static int Count(const nlohmann::json& dump, const std::string& event) {
    int n = 0;
    for (const auto& e : dump["events"]) n += e["name"] == event;
    return n;
  }
  // A log that can't be read gives an empty string, so a test should check for that before
  // searching it for bad lines.
  std::string Log() const { return ReadTextFile((dir / "data" / "zedrush.log").string()).value_or(""); }

  ScratchDir dir{"zr_outskirts_crater"};
};

TEST_P(OutskirtsAndCrater, LoadsWithACleanLog) {
  const nlohmann::json dump = Play({"--touch"}, 4.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"], Scene());
  const std::string log = Log();
  ASSERT_FALSE(log.empty());
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    // Searching line by line lets a failure print the offending line instead of the whole log.
    EXPECT_EQ(line.find("[warning]"), std::string::npos) << line;
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
  }
}

TEST_P(OutskirtsAndCrater, TheBuiltInPlayerFightsThroughAndWins) {
  const nlohmann::json dump = Play({"--autoplay"}, 600.0);  // fights of three to six minutes, and a restart
  ASSERT_TRUE(dump.is_object());
  // Exactly one win is required, even though the run may continue after it until the 600 s are
  // over.
  EXPECT_EQ(Count(dump, "NextLevel"), 1);
  // Won by fighting through most of the place, well past the goal's first count at 20 s.
  EXPECT_GE(Count(dump, "KILL"), 20);
  EXPECT_GT(dump["game_time"].get<double>(), 60.0);
  EXPECT_NE(Log().find("autoplay: " + Scene() + " won"), std::string::npos);
}

// The only input is the play click at 2.5 s, so the player has to be killed within the 90 s.
TEST_P(OutskirtsAndCrater, APlayerWhoStandsStillLoses) {
  const nlohmann::json dump =
      Play({"--touch", "--input",
            dir.Write("input.json", R"([{"t":2.5,"click":"Level/Canvas/PanelBoost/Panel/ButtonPlay"}])")},
           90.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(Count(dump, "DestroyPlayer"), 1);
  EXPECT_EQ(Count(dump, "NextLevel"), 0);
}

TEST(OutskirtsMist, DriftsOverTheWholeGroundBeneathEveryoneStandingOnIt) {
  ScratchDir dir{"zr_outskirts_mist"};
  const nlohmann::json dump = RunForDump(
      dir, {"--headless", "--seed", "5", "--scene", "level_9", "--pref", "progress_level=9", "--seconds", "6"});
  ASSERT_TRUE(dump.is_object());
  // The extremes start inside out, so the first bank found replaces all four.
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  int banks = 0;
  for (const auto& o : dump["objects"]) {
    const std::string path = o["path"];
    // rfind with position 0 matches only at the start, so this keeps just the objects under Mist.
    if (path.rfind("Mist/", 0) != 0) continue;
    ++banks;
    const auto& sprite = o["components"]["SpriteRenderer"];
    // Under the characters' layer, so the mist never hides an enemy.
    EXPECT_EQ(sprite["m_sorting_layer"], "Floor") << path;
    EXPECT_TRUE(o["components"]["OffsetScrolling"]["enabled"].get<bool>()) << path;
    EXPECT_GT(sprite["m_texture_offset"][0].get<float>(), 0.0f) << path << " has not drifted";
    const float x = o["position"][0], y = o["position"][1];
    // Each bank is taken as 16 by 12 around its position, so one centred at x = -38 reaches left
    // to -46.
    left = std::min(left, x - 8);
    right = std::max(right, x + 8);
    bottom = std::min(bottom, y - 6);
    top = std::max(top, y + 6);
  }
  EXPECT_GE(banks, 1);
  // The lane, the fields and the houses: the ground from (-46, -12) to (46, 12).
  EXPECT_LE(left, -46.0f);
  EXPECT_GE(right, 46.0f);
  EXPECT_LE(bottom, -12.0f);
  EXPECT_GE(top, 12.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, OutskirtsAndCrater, ::testing::Values(9, 10),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Names the cases level_9 and level_10 in the test output instead of by
                           // index.
                           return "level_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zr
