/*
 * Runs the real program headless on two levels and judges it by the JSON dump and the log it
 * leaves behind. The test parameter is the level number, which picks both the scene and the stored
 * progress. Each level is loaded for a clean log, won by autoplay, and lost by a player who does
 * nothing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"
#include "platform/data/json_file.hpp"

namespace zr {
namespace {

// The hospital (level 4) and the docks (level 5), played whole by the real program.
class HospitalAndDocks : public ::testing::TestWithParam<int> {
 protected:
  std::string Scene() const { return "level_" + std::to_string(GetParam()); }

  nlohmann::json Run(std::vector<std::string> args, double seconds) {
    // The shared arguments follow the test's own. Stored progress is set to the level being
    // played.
    args.insert(args.end(), {"--headless", "--scene", Scene(), "--pref", "progress_level=" + std::to_string(GetParam()),
                             "--seconds", std::to_string(seconds)});
    return RunForDump(dir, args);
  }
  // A missing log reads as empty text, so the search for the "loaded" line fails instead of the
  // helper.
  std::string Log() const { return ReadTextFile((dir / "data" / "zedrush.log").string()).value_or(""); }
  static int Events(const nlohmann::json& dump, const std::string& name) {
    int n = 0;
    // The comparison adds one for a match and zero otherwise.
    for (const auto& e : dump["events"]) n += e["name"] == name;
    return n;
  }

  ScratchDir dir{"zr_hospital_docks"};
};

TEST_P(HospitalAndDocks, LoadsWithoutAWarning) {
  const nlohmann::json dump = Run({}, 3.0);
  // Stops here when the run gave no dump, before anything is looked up in it.
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"], Scene());
  const std::string log = Log();
  EXPECT_NE(log.find("Scene '" + Scene() + "' loaded"), std::string::npos);
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    // Searching backwards from position 0 can match only at the start of the line, so any other
    // prefix gives npos and fails.
    EXPECT_EQ(line.rfind("[info]", 0), 0u) << line;
  }
}

TEST_P(HospitalAndDocks, TheBuiltInPlayerWinsIt) {
  const nlohmann::json dump = Run({"--autoplay", "--seed", "5"}, 600.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(Events(dump, "NextLevel"), 1);
  EXPECT_NE(Log().find("autoplay: " + Scene() + " won"), std::string::npos);
  // The first kill-all check comes 20 s in; a level over before that was never fought.
  EXPECT_GT(dump["game_time"].get<double>(), 60.0);
}

TEST_P(HospitalAndDocks, APlayerWhoStandsStillIsKilled) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // program starts. Its one entry presses the play button at 2.5 s.
  std::ofstream(dir / "input.json") << R"([{"t":2.5,"click":"Level/Canvas/PanelBoost/Panel/ButtonPlay"}])";
  const nlohmann::json dump = Run({"--touch", "--seed", "3", "--input", (dir / "input.json").string()}, 90.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_GE(Events(dump, "DestroyPlayer"), 1);
  EXPECT_EQ(Events(dump, "NextLevel"), 0);
  // Starts false, so a dump without the backdrop fails just like one where it is inactive.
  bool game_over_shown = false;
  for (const auto& o : dump["objects"]) {
    if (o["path"] == "Level/Canvas/PanelGameOver/ImageFade") game_over_shown = o["active_in_hierarchy"].get<bool>();
  }
  EXPECT_TRUE(game_over_shown);
}

INSTANTIATE_TEST_SUITE_P(Levels, HospitalAndDocks, ::testing::Values(4, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Every value but 4 is named Docks. Test names must be unique, so
                           // another level in the list needs its own name here.
                           return info.param == 4 ? std::string("Hospital") : std::string("Docks");
                         });

}  // namespace
}  // namespace zr
