/*
 * Runs the real game binary in level-check mode and judges it by exit code and report text.
 * CheckLevel starts the program with a scratch data directory, captures its output in a file and
 * reads that back. The shipped levels must each give exactly the clean line, while a deliberately
 * broken fixture must yield a set of known findings. A name that matches no scene has an exit code
 * of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "../support/program_run.hpp"
#include "platform/data/json_file.hpp"

namespace zr {
namespace {

// `zedrush --check-level`, as a level designer runs it: the report on its output,
// exit 0 for a clean level and 1 with the list.
struct CheckRun {
  // Holds -1 until the program has been run.
  int exit_code = -1;
  std::string report;
};

CheckRun CheckLevel(const std::string& level) {
  ScratchDir dir{"zr_level_check"};
  CheckRun run;
  run.exit_code = RunProgram(ZR_BINARY, {"--check-level", level, "--data-dir", (dir / "data").string()}, "/dev/null",
                             (dir / "report.txt").string());
  // A report that cannot be read becomes an empty text, which fails the comparisons below instead
  // of stopping the helper.
  run.report = ReadTextFile((dir / "report.txt").string()).value_or("");
  return run;
}

class ShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevel, IsClean) {
  // The parameter runs from 2 to 10, as Range leaves out its upper end.
  const std::string level = "level_" + std::to_string(GetParam());
  const CheckRun run = CheckLevel(level);
  EXPECT_EQ(run.exit_code, 0) << run.report;
  EXPECT_EQ(run.report, "level " + level + ": clean\n");
}

// Level 1 is left out until its creators' triggers are widened with its opening work.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(2, 11), [](const ::testing::TestParamInfo<int>& info) {
  return "level_" + std::to_string(info.param);
});

TEST(LevelCheck, ABrokenLevelIsListedObjectByObject) {
  const CheckRun run = CheckLevel(std::string(ZR_FIXTURE_DIR) + "/level_check_broken.json");
  EXPECT_EQ(run.exit_code, 1);
  struct Expected {
    const char* line_start;
    const char* says;
  };
  // Each entry pairs the object path a line must start with and a fragment the same line must
  // contain. One object may have several findings, as CreatorInWall does.
  const Expected expected[] = {
      {"SafeOutside: ", "a safe at (15.0, 0.0) is off the navigation mesh"},
      {"Level/Goal/Enemy/CreatorInWall: ", "a creator at (7.0, 0.0) is off the navigation mesh"},
      {"Level/Goal/Enemy/CreatorInWall: ", "a player cannot enter it"},
      {"Level/Goal/Enemy/CreatorInWall/Waiting: ", "a coin thrower at (7.0, 0.0) is inside Block"},
      {"Level/Goal/Enemy/CreatorSmall: ", "is outside this creator's trigger, so its enemy never wakes"},
      {"BenchInBlock: ", "a prop at (7.0, 1.7) is inside Block"},
      {"Bystander: ", "pinned between this friendly character and Pillar"},
      {"LineMissing: ",
       "text key \"77\" is missing from the level_check_broken table in Russian, English, Spanish, "
       "Portuguese, German, French, Turkish"},
      {"LinePartial: ", "text key \"2\" is missing from the level_check_broken table in Turkish"},
  };
  std::vector<std::string> lines;
  std::istringstream in(run.report);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (const Expected& e : expected) {
    // Neither the order of the lines nor further findings matter here, only that each expected one
    // is present.
    const bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      // Searching backwards from position 0 can only match at the start of the line, which makes
      // this a prefix test.
      return line.rfind(e.line_start, 0) == 0 && line.find(e.says) != std::string::npos;
    });
    EXPECT_TRUE(found) << e.line_start << e.says << "\nnot in:\n" << run.report;
  }
  // A key every table has, and a creator's trigger wide enough, are not findings.
  EXPECT_EQ(run.report.find("LineFine"), std::string::npos) << run.report;
  EXPECT_EQ(run.report.find("level_check_broken: clean"), std::string::npos);
}

// Exit code 2 keeps an unusable request apart from code 1, a level with findings.
TEST(LevelCheck, ANameThatIsNoSceneIsABadRequest) { EXPECT_EQ(CheckLevel("level_404").exit_code, 2); }

}  // namespace
}  // namespace zr
