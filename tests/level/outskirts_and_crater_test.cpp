/*
 * Runs levels 9 and 10 headless with a fixed seed and judges each run by the JSON dump and the log
 * it leaves in a scratch folder. Play adds the arguments that the runs share, while each test
 * chooses who controls the player: nobody, the autoplay or a single scripted click. The log exists
 * only after a run, so Log has to follow Play.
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

// The misty outskirts (level 9) and the crater (level 10), played whole by the real program.
class OutskirtsAndCrater : public ::testing::TestWithParam<int> {
 protected:
  std::string Scene() const { return "level_" + std::to_string(GetParam()); }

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
  // A missing log reads as an empty string, so a caller looking for bad lines must first assert
  // that there is text; otherwise a run without a log would pass.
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
    EXPECT_EQ(line.find("[warning]"), std::string::npos) << line;
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
  }
}

TEST_P(OutskirtsAndCrater, TheBuiltInPlayerFightsThroughAndWins) {
  // The 400 seconds are a limit, so a player who gets stuck ends the run without a NextLevel event
  // and fails the count.
  const nlohmann::json dump = Play({"--autoplay"}, 400.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(Count(dump, "NextLevel"), 1);
  // Won by fighting through most of the place, well past the goal's first count at 20 s.
  EXPECT_GE(Count(dump, "KILL"), 20);
  EXPECT_GT(dump["game_time"].get<double>(), 60.0);
  EXPECT_NE(Log().find("autoplay: " + Scene() + " won"), std::string::npos);
}

TEST_P(OutskirtsAndCrater, APlayerWhoStandsStillLoses) {
  // The one click at 2.5 s presses play. No input follows, so the player's death within 90 s has
  // to come from the level itself.
  const nlohmann::json dump =
      Play({"--touch", "--input",
            dir.Write("input.json", R"([{"t":2.5,"click":"Level/Canvas/PanelBoost/Panel/ButtonPlay"}])")},
           90.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(Count(dump, "DestroyPlayer"), 1);
  EXPECT_EQ(Count(dump, "NextLevel"), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, OutskirtsAndCrater, ::testing::Values(9, 10),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "level_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zr
