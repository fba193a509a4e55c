#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <regex>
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
  nlohmann::json Run(std::vector<std::string> args, double seconds, const char* seed = "5") {
    args.insert(args.end(), {"--headless", "--autoplay", "--seed", seed, "--seconds", std::to_string(seconds)});
    return RunForDump(dir, args);
  }
  static int Events(const nlohmann::json& dump, const std::string& name) {
    int n = 0;
    for (const auto& e : dump["events"]) n += e["name"] == name;
    return n;
  }
  // The sum of the first argument of every event of that name.
  static int EventSum(const nlohmann::json& dump, const std::string& name) {
    int n = 0;
    for (const auto& e : dump["events"]) {
      if (e["name"] == name) n += e["arguments"].at(0).get<int>();
    }
    return n;
  }
  std::string Log() const { return ReadTextFile((dir / "data" / "zedrush.log").string()).value_or(""); }
  nlohmann::json Saved() const {
    return nlohmann::json::parse(ReadTextFile((dir / "data" / "saved_state.json").string()).value_or("null"));
  }
  // The level's last result line in the log ("level_4 won, game time ...").
  std::string LastLine(const std::string& level) const {
    const std::regex line("autoplay: " + level + " [a-z ]+, game time [0-9.]+ s, .*");
    const std::string log = Log();
    std::string last;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
      last = it->str();
    }
    return last;
  }
  // A figure of the level's result line ("kills 18" gives 18); -1 when absent.
  int Figure(const std::string& level, const std::string& figure) const {
    std::smatch found;
    const std::string last = LastLine(level);
    if (!std::regex_search(last, found, std::regex(figure + " ([0-9]+)"))) return -1;
    return std::stoi(found[1]);
  }

  ScratchDir dir{"zr_autoplay"};
};

TEST_F(AutoplayRun, WinsTheTestLevelAloneAndAsTwoAndCountsWhatTheDumpShows) {
  const std::string level = std::string(ZR_FIXTURE_DIR) + "/Scenes/level_4.json";
  for (const char* players : {"1", "2"}) {
    SCOPED_TRACE(std::string("players ") + players);
    const int money_before = Saved().is_object() ? Saved().value("MONEY", 0) : 0;
    const nlohmann::json dump =
        Run({"--scene-file", level, "--pref", "progress_level=4", "--autoplay-players", players}, 60.0);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(Events(dump, "NextLevel"), 1);
    EXPECT_EQ(EventSum(dump, "KILL"), 2);
    // It ends the run itself, soon after the win, with its result in the log.
    EXPECT_LT(dump["real_time"].get<double>(), 59.0);
    EXPECT_NE(Log().find("autoplay: level_4 won"), std::string::npos);
    // Its figures are the game's: the kill and death events, the money stored.
    EXPECT_EQ(Figure("level_4", "kills"), EventSum(dump, "KILL"));
    EXPECT_EQ(Figure("level_4", "deaths"), Events(dump, "DestroyPlayer"));
    EXPECT_EQ(Figure("level_4", "money"), Saved().value("MONEY", 0) - money_before);
  }
}

TEST_F(AutoplayRun, AChainOfLevelRunsUnlocksLevelAfterLevel) {
  // The same data folder throughout, as a player's: each run ends only after its win
  // was stored, so the next level is open for the next run.
  for (int level = 1; level <= 2; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const nlohmann::json dump = Run({"--scene", "level_" + std::to_string(level)}, 600.0);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(Events(dump, "NextLevel"), 1);
    EXPECT_EQ(Saved().value("progress_level", 0), level + 1);
    EXPECT_EQ(Figure("level_" + std::to_string(level), "kills"), EventSum(dump, "KILL"));
    // The fight is the play after the level's scripted opening, which holds the controls
    // for a good while: it is shorter than the level's game time, and not nothing.
    std::smatch fight;
    const std::string line = LastLine("level_" + std::to_string(level));
    ASSERT_TRUE(
        std::regex_search(line, fight, std::regex("game time ([0-9.]+) s, .*crowded fight ([0-9]+) % of ([0-9.]+) s")))
        << line;
    EXPECT_GT(std::stod(fight[3]), 30.0);
    EXPECT_LT(std::stod(fight[3]), std::stod(fight[1]) - 5.0);
    EXPECT_LE(std::stoi(fight[2]), 100);
    // Level 1's packs fill the super-weapon meter and bring a crowd to release it at.
    if (level == 1) {
      EXPECT_GT(Events(dump, "SuperWeaponActivate"), 0);
    }
  }
}

// Levels it once stalled in, each case a test of its own (a whole level apiece).
struct StalledCase {
  const char* level;
  const char* seed;
  const char* players;
  // With the second gun of the saved slots in hand, as a player who switched guns in
  // an earlier level left it.
  bool saved_gun;
  const char* why;
};

void PrintTo(const StalledCase& c, std::ostream* os) { *os << c.why; }

class AutoplayStalled : public AutoplayRun, public ::testing::WithParamInterface<StalledCase> {};

TEST_P(AutoplayStalled, WinsWhereItOnceStalled) {
  const StalledCase& c = GetParam();
  SCOPED_TRACE(c.why);
  const std::string level = std::string("level_") + c.level;
  std::vector<std::string> args = {
      "--scene", level, "--pref", std::string("progress_level=") + c.level, "--autoplay-players", c.players};
  if (c.saved_gun) {
    args.insert(args.end(), {"--pref", "pl_1weapon_curr=1", "--pref", "pl_1weapon_name_slot0=MIP400", "--pref",
                             "pl_1weapon_name_slot1=SPARK", "--pref", "pl_1weapon_name_slot2=Shotgun"});
  }
  const nlohmann::json dump = Run(args, 900.0, c.seed);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(Events(dump, "NextLevel"), 1);
  EXPECT_EQ(LastLine(level).rfind("autoplay: " + level + " won,", 0), 0u) << LastLine(level);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayStalled,
    ::testing::Values(
        StalledCase{"4", "431", "1", true,
                    "a gunner at the reception desk hides its chest behind the desk's top, not its hips"},
        StalledCase{"9", "927", "1", true, "the same save in a later level"},
        StalledCase{"10", "1019", "1", true, "the same save in the last level"},
        StalledCase{"10", "1019", "1", false,
                    "a walk under a ridge whose foot leaves no room for the head at the mesh's corner"},
        StalledCase{"1", "22", "1", false,
                    "a path whose first corner lies a hair past the body, against the wall above"},
        StalledCase{"1", "2", "1", false, "a lamp a body's height below a wall: the feet fit between, the body wedges"},
        StalledCase{"1", "15", "1", false, "the end of a barrier catches the head on a walk past it; the body wobbles"},
        StalledCase{"10", "3", "1", false, "the head against a rock wall the feet pass under"},
        StalledCase{"4", "103", "1", false, "two coins out of reach, chased by turns"},
        StalledCase{"1", "9", "2", false,
                    "two players aim with the stick: the game's own target lay behind a wall's corner"},
        StalledCase{"7", "202", "2", false, "two players wedged each other between a tree and the sandbags"}),
    [](const ::testing::TestParamInfo<StalledCase>& info) {
      return std::string("Level") + info.param.level + "Seed" + info.param.seed + "Players" + info.param.players +
             (info.param.saved_gun ? "SavedGun" : "");
    });

TEST_F(AutoplayRun, PlaysTheWholeGameFromTheLogoToTheCongratulation) {
  // The default start with a fresh data folder: the consent dialog, the menu, the
  // comics, the loadout before every level, ten levels.
  const nlohmann::json dump = Run({}, 8000.0, "7");
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"], "Congratulation");
  EXPECT_EQ(Events(dump, "NextLevel"), 10);
  const nlohmann::json saved = Saved();
  EXPECT_EQ(saved.value("progress_level", 0), 11);
  const std::string log = Log();
  std::smatch game;
  ASSERT_TRUE(std::regex_search(
      log, game,
      std::regex("autoplay: game finished, game time [0-9.]+ s, levels won ([0-9]+), deaths ([0-9]+), "
                 "game overs [0-9]+, kills ([0-9]+), money earned ([0-9]+), spent ([0-9]+), purchases ([0-9]+)")))
      << log;
  EXPECT_EQ(std::stoi(game[1]), 10);
  EXPECT_EQ(std::stoi(game[2]), Events(dump, "DestroyPlayer"));
  EXPECT_EQ(std::stoi(game[3]), EventSum(dump, "KILL"));
  // It spent in the shop, and what is left is what it earned less what it spent.
  EXPECT_GT(std::stoi(game[5]), 0);
  EXPECT_GT(std::stoi(game[6]), 0);
  EXPECT_EQ(saved.value("MONEY", 0), std::stoi(game[4]) - std::stoi(game[5]));
  // No scripted click ever missed its button.
  EXPECT_EQ(log.find("Click on"), std::string::npos);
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
  // A rejected run is judged by its result, 2, so no dump is asked for.
  EXPECT_EQ(RunZedrush({"--headless", "--autoplay", "--autoplay-players", "3", "--frames", "1"}), 2);
}

}  // namespace
}  // namespace zr
