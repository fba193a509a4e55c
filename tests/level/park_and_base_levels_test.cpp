#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/json_file.hpp"
#include "../run_zedrush.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

// The park (level 7) and the army base (level 8), played whole by the real program.
class ParkAndBaseLevels : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // A parameterised test's name carries a slash ("Wins/level_7"): keep the folder flat.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) c = c == '/' ? '_' : c;
    dir = fs::temp_directory_path() / ("zr_park_base_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Scene() const { return "level_" + std::to_string(GetParam()); }

  nlohmann::json Run(std::vector<std::string> args, double seconds) {
    args.insert(args.end(), {"--headless", "--seed", "5", "--scene", Scene(), "--pref",
                             "progress_level=" + std::to_string(GetParam()), "--seconds", std::to_string(seconds),
                             "--data-dir", (dir / "data").string(), "--dump", (dir / "dump.json").string()});
    EXPECT_EQ(RunZedrush(args), 0);
    const auto text = ReadTextFile((dir / "dump.json").string());
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
  }
  nlohmann::json RunWithInput(const std::string& input, double seconds) {
    std::ofstream(dir / "input.json") << input;
    return Run({"--touch", "--input", (dir / "input.json").string()}, seconds);
  }
  static int Events(const nlohmann::json& dump, const std::string& name) {
    int n = 0;
    for (const auto& e : dump["events"]) n += e["name"] == name;
    return n;
  }
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadTextFile((dir / "data" / "zedrush.log").string()).value_or(""));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path dir;
};

TEST_P(ParkAndBaseLevels, LoadsWithoutAComplaint) {
  const nlohmann::json dump = Run({"--touch"}, 4.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"], Scene());
  const std::vector<std::string> lines = LogLines();
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("[warning]"), std::string::npos) << line;
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
  }
}

TEST_P(ParkAndBaseLevels, TheBuiltInPlayerWinsIt) {
  const nlohmann::json dump = Run({"--autoplay"}, 400.0);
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
  const nlohmann::json dump =
      RunWithInput(R"([{"t":2.5,"click":"Level/Canvas/PanelBoost/Panel/ButtonPlay"}])", 90.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(Events(dump, "DestroyPlayer"), 1);
  EXPECT_EQ(Events(dump, "NextLevel"), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, ParkAndBaseLevels, ::testing::Values(7, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "level_" + std::to_string(info.param); });

}  // namespace
}  // namespace zr
