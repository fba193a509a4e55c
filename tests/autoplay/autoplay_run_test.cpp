#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"
#include "platform/data/json_file.hpp"

namespace zr {
namespace {

// The built-in player plays whole levels in the real program, headless.
class AutoplayRun : public ::testing::Test {
 protected:
  nlohmann::json Run(std::vector<std::string> args, double seconds) {
    args.insert(args.end(), {"--headless", "--autoplay", "--seed", "5", "--seconds", std::to_string(seconds)});
    return RunForDump(dir, args);
  }
  static int Events(const nlohmann::json& dump, const std::string& name) {
    int n = 0;
    for (const auto& e : dump["events"]) n += e["name"] == name;
    return n;
  }
  std::string Log() const { return ReadTextFile((dir / "data" / "zedrush.log").string()).value_or(""); }

  ScratchDir dir{"zr_autoplay"};
};

TEST_F(AutoplayRun, WinsTheTestLevelAloneAndAsTwo) {
  const std::string level = std::string(ZR_FIXTURE_DIR) + "/Scenes/level_4.json";
  for (const char* players : {"1", "2"}) {
    SCOPED_TRACE(std::string("players ") + players);
    const nlohmann::json dump =
        Run({"--scene-file", level, "--pref", "progress_level=4", "--autoplay-players", players}, 60.0);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(Events(dump, "NextLevel"), 1);
    EXPECT_EQ(Events(dump, "KILL"), 2);
    // It ends the run itself, soon after the win, with its result in the log.
    EXPECT_LT(dump["real_time"].get<double>(), 59.0);
    EXPECT_NE(Log().find("autoplay: level_4 won"), std::string::npos);
    TearDown();
    SetUp();
  }
}

TEST_F(AutoplayRun, WinsTheFirstLevel) {
  const nlohmann::json dump = Run({"--scene", "level_1", "--pref", "progress_level=1"}, 400.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(Events(dump, "NextLevel"), 1);
  EXPECT_NE(Log().find("autoplay: level_1 won"), std::string::npos);
}

// A whole level to the program's exit, alone and as two, with nothing else asked of the
// run: without a dump the built-in player is made before the bus, the order in which
// its teardown once reached the bus after it was gone. Under the sanitizers any report
// halts the run, so the exit code and the error output tell.
TEST_F(AutoplayRun, PlaysALevelToTheExitWithoutASanitizerReport) {
  const std::string level = std::string(ZR_FIXTURE_DIR) + "/Scenes/level_4.json";
  const std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  const std::string ubsan = std::getenv("UBSAN_OPTIONS") ? std::getenv("UBSAN_OPTIONS") : "";
  ::setenv("ASAN_OPTIONS", (asan + ":halt_on_error=1:detect_leaks=1").c_str(), 1);
  ::setenv("UBSAN_OPTIONS", (ubsan + ":halt_on_error=1:print_stacktrace=1").c_str(), 1);
  for (const char* players : {"1", "2"}) {
    SCOPED_TRACE(std::string("players ") + players);
    const std::string errors = (dir / (std::string("stderr_") + players + ".txt")).string();
    const int code = RunProgram(
        ZR_BINARY,
        {"--headless", "--autoplay", "--autoplay-players", players, "--seed", "5", "--seconds", "60", "--scene-file",
         level, "--pref", "progress_level=4", "--data-dir", (dir / players).string(), "--log-level", "error"},
        errors);
    const std::string said = ReadTextFile(errors).value_or("");
    EXPECT_EQ(code, 0) << said;
    EXPECT_EQ(said.find("Sanitizer"), std::string::npos) << said;
    EXPECT_EQ(said.find("runtime error:"), std::string::npos) << said;
    const std::string log = ReadTextFile((dir / players / "zedrush.log").string()).value_or("");
    EXPECT_NE(log.find("autoplay: level_4 won"), std::string::npos);
  }
  ::setenv("ASAN_OPTIONS", asan.c_str(), 1);
  ::setenv("UBSAN_OPTIONS", ubsan.c_str(), 1);
}

TEST_F(AutoplayRun, RejectsADriverCountOtherThanOneOrTwo) {
  EXPECT_EQ(RunZedrush({"--headless", "--autoplay", "--autoplay-players", "3", "--frames", "1"}), 2);
}

}  // namespace
}  // namespace zr
