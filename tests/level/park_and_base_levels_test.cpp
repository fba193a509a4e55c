/*
 * Runs the real program headless on levels 7 and 8 and judges each run from outside, by the JSON
 * dump it returns and the log it leaves. The level number is the test parameter, and it picks the
 * scene, the saved progress and the log text searched for. One run only loads the level, one lets
 * autoplay win it, and one presses play and then does nothing. The log sits in the scratch folder
 * that the run wrote to, so Run has to come before LogLines.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"
#include "platform/data/json_file.hpp"

namespace zr {
namespace {

// The park (level 7) and the army base (level 8), played whole by the real program.
class ParkAndBaseLevels : public ::testing::TestWithParam<int> {
 protected:
  std::string Scene() const { return "level_" + std::to_string(GetParam()); }

  nlohmann::json Run(std::vector<std::string> args, double seconds) {
    // The fixed seed repeats the same random draws from run to run. For parameter 7 this adds the
    // scene level_7 and the preference progress_level=7.
    args.insert(args.end(), {"--headless", "--seed", "5", "--scene", Scene(), "--pref",
                             "progress_level=" + std::to_string(GetParam()), "--seconds", std::to_string(seconds)});
    return RunForDump(dir, args);
  }
  nlohmann::json RunWithInput(const std::string& input, double seconds) {
    return Run({"--touch", "--input", dir.Write("input.json", input)}, seconds);
  }
  static int Events(const nlohmann::json& dump, const std::string& name) {
    int n = 0;
    for (const auto& e : dump["events"]) n += e["name"] == name;
    return n;
  }
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    // A log that cannot be read becomes empty text and so yields no lines.
    std::istringstream in(ReadTextFile((dir / "data" / "zedrush.log").string()).value_or(""));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  ScratchDir dir{"zr_park_base"};
};

TEST_P(ParkAndBaseLevels, LoadsWithoutAComplaint) {
  const nlohmann::json dump = Run({"--touch"}, 4.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"], Scene());
  const std::vector<std::string> lines = LogLines();
  // Without this check a missing log would pass the loop below with nothing examined.
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("[warning]"), std::string::npos) << line;
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
  }
}

TEST_P(ParkAndBaseLevels, TheBuiltInPlayerWinsIt) {
  const nlohmann::json dump = Run({"--autoplay"}, 600.0);  // fights of three to six minutes, and a restart
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(Events(dump, "NextLevel"), 1);
  // A fight, not a walk: most of the level's enemies fell on the way, and it took longer
  // than the goal's first count at 20 s.
  EXPECT_GE(Events(dump, "KILL"), 15);
  EXPECT_GT(dump["game_time"].get<double>(), 60.0);
  bool won = false;
  for (const std::string& line : LogLines()) won |= line.find("autoplay: " + Scene() + " won") != std::string::npos;
  EXPECT_TRUE(won);
}

TEST_P(ParkAndBaseLevels, APlayerWhoStandsStillIsFoundAndLoses) {
  // This click is the only input.
  const nlohmann::json dump = RunWithInput(R"([{"t":2.5,"click":"Level/Canvas/PanelBoost/Panel/ButtonPlay"}])", 90.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(Events(dump, "DestroyPlayer"), 1);
  EXPECT_EQ(Events(dump, "NextLevel"), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, ParkAndBaseLevels, ::testing::Values(7, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "level_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zr
