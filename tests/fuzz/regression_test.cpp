// Inputs that once crashed or hung a loader, kept in tests/fuzz/regressions/ (and in
// the fuzz corpus): each must now load cleanly, with an error that names the file and
// the place, or make the runner exit 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/program_run.hpp"
#include "fuzz_loaders.hpp"
#include "platform/core/log.hpp"
#include "platform/data/json_file.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

using fuzz::Loader;

// The regressions folder lies beside the fixtures: fixtures in tests/fixtures lead to
// tests/fuzz/regressions.
const fs::path kRegressions = fs::path(ZR_FIXTURE_DIR).parent_path() / "fuzz" / "regressions";

// value() throws if the file cannot be read, so a missing input fails the test instead of being
// fed as empty bytes.
std::string Bytes(const std::string& name) { return ReadTextFile((kRegressions / name).string()).value(); }

// One kept input with the loader it goes to. The loader also decides which file name the errors
// carry: FuzzInput.json, ProjectSettings.json or saved_state.json.
struct Case {
  Loader loader;
  const char* file;
  std::vector<const char*> errors;  // fragments of error lines the log must hold
};

// Feed answers 0 for these loaders whether or not the input was accepted, so the expected log
// fragments carry the real check. Timelines and command lines answer 2 and are covered by the next
// test.
TEST(LoaderRegressionTest, EachOnceFatalInputLoadsWithAnErrorNamingFileAndPlace) {
  fuzz::Prepare();
  // Numbers fail at different stages. 1e400 is past the largest double, about 1.8e308, so the
  // parser itself stops and reports line and column. 1e39 fits a double but not a float, whose
  // limit is about 3.4e38, so it is reported by the field that reads it. 2147483648 is one more
  // than an int holds and is limited to 2147483647.
  const std::vector<Case> cases = {
      {Loader::Scene,
       "scene/number_beyond_double.json",
       {"FuzzInput.json: line 1, column 49, at /objects/0/position/0: number overflow parsing '1e400'"}},
      {Loader::Scene,
       "scene/numbers_beyond_float.json",
       {"FuzzInput.json: /objects/0/position/0: the number 1e+39 is beyond the range of a float",
        "/objects/0/rotation: the number 1e+39", "/objects/0/scale/0: the number 1e+39",
        "/objects/1/components/1/m_radius: the number 1e+39"}},
      {Loader::Scene, "scene/absurd_wall_scale.json", {"FuzzInput.json: /objects/0/scale: a scale beyond 1000"}},
      {Loader::Scene,
       "scene/nested_5000_deep.json",
       {"FuzzInput.json: at /objects/0/children/0/children/0/", "nested deeper than 128 levels"}},
      {Loader::Scene,
       "scene/coins_without_end.json",
       {"/objects/0/components/0/m_max_bronze: the value 100000 is outside 0 to 50; limited to 50"}},
      {Loader::Item, "item/cost_beyond_int.json", {"FuzzInput.json: /m_cost: the number 10000000000", "out of range"}},
      {Loader::Animator,
       "animator/string_for_number.json",
       {"FuzzInput.json: /states/Idle/tracks/0/property: expected one of",
        "FuzzInput.json: /states/Idle/tracks/1/keys/0/time: expected a number"}},
      {Loader::Settings,
       "settings/wrong_types.json",
       {"ProjectSettings.json: /layers/1: expected a string",
        "ProjectSettings.json: /adverts/primary_unit_id: expected a string",
        "/adverts/secondary_unit_id: expected a string", "/adverts/local_primary_loaded: expected true or false",
        "/adverts/consent_test_device: expected a string", "/links/store_page: expected a string",
        "/ui/font: expected a string", "/axes/axes/0: expected an object", "/axes/axes/1/negative: expected a list"}},
      {Loader::SavedState,
       "saved_state/number_beyond_double.json",
       {"saved_state.json is unreadable (line 1, column 15, at /MONEY: number overflow", "kept as"}},
      {Loader::SavedState,
       "saved_state/money_beyond_int.json",
       {"\"MONEY\": 2147483648 is beyond the range of a whole number; limited to 2147483647",
        "\"DEBT\": -2147483649 is beyond the range of a whole number; limited to -2147483648",
        "\"VOLUME\": 1e+39 is beyond the range of a decimal number"}},
  };
  for (const Case& c : cases) {
    // A new capture for each input, so an error logged for one file cannot satisfy the
    // expectations of another.
    LogCapture log;
    EXPECT_EQ(fuzz::Feed(c.loader, Bytes(c.file)), 0) << c.file;
    for (const char* error : c.errors) EXPECT_TRUE(log.Contains(error)) << c.file << " lacks: " << error;
  }
}

// Runs the whole program and not Feed, because the exit code and the untouched data folder are
// what matter here.
TEST(LoaderRegressionTest, ABadTimelineOrPrefIsExitTwoBeforeAnythingRuns) {
  // Shared by all the runs below, so a write by any of them would show in the check at the end.
  const ScratchDir data("zr_regression");
  // Adds the arguments under test to a valid headless run of two frames, so an exit code of 2 can
  // only come from what was added.
  auto run = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = {
        "--headless", "--scene-file",      std::string(ZR_FIXTURE_DIR) + "/bus_routine_pool.json", "--frames", "2",
        "--data-dir", data.Path().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunZedrush(args);
  };
  // The timeline is handed over as a path, since the program opens the file itself.
  for (const char* timeline : {"timeline/number_beyond_double.json", "timeline/touch_beyond_int.json"}) {
    EXPECT_EQ(run({"--input", (kRegressions / timeline).string()}), 2) << timeline;
  }
  for (const char* flags :
       {"command_line/pref_beyond_float.txt", "command_line/pref_not_utf8.txt", "command_line/pref_key_not_utf8.txt"}) {
    std::vector<std::string> args;
    std::string line;
    // Each line of the file is one argument and counts once its newline is read, so the last line
    // must end in one too. The bytes are copied as they are, which lets text that is not UTF-8
    // reach the program.
    for (char ch : Bytes(flags)) {
      if (ch != '\n') {
        line.push_back(ch);
      } else {
        args.push_back(line);
        line.clear();
      }
    }
    EXPECT_EQ(run(args), 2) << flags;
  }
  // None of them reached the store: the next start finds it as it was.
  EXPECT_FALSE(fs::exists(data / "saved_state.json.tmp"));
}

}  // namespace
}  // namespace zr
