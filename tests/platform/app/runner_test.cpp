/*
 * Runs the zedrush binary as a separate process and judges it by its exit code and by the files it
 * leaves: the JSON dump, saved state, log, screenshot, recording and frame log. Tests start from a
 * common argument list, add the flags they are about, run, and read the results back from a
 * scratch folder. Exit code 0 means a normal end and 2 a refused argument or input. Runs that have
 * to be ended from outside go through RunUntilSignalled. Two tests skip the process and call the
 * command line parsers directly.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include "../../support/program_run.hpp"
#include "platform/app/command_line.hpp"
#include "platform/data/json_file.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

// Each test gets a new fixture and with it a scratch folder, but the runs inside one test share
// it: a later run finds the saved state of an earlier one unless it is given another data folder.
class RunnerTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // Reads what the latest run left. Runs write to the same dump.json, so a test that compares two
  // runs must take the first dump before it starts the second.
  nlohmann::json Dump() const { return dir.ReadJson("dump.json"); }
  // A short seeded headless run of the fixture scene. "--headless" has to stay the first element,
  // because the frame log test erases that one to get a windowed run. Callers append their own
  // flags at the end.
  std::vector<std::string> Base(double seconds) const {
    return {"--headless",
            "--scene-file",
            std::string(ZR_FIXTURE_DIR) + "/bus_routine_pool.json",
            "--seconds",
            std::to_string(seconds),
            "--data-dir",
            Path("data"),
            "--dump",
            Path("dump.json"),
            "--seed",
            "5"};
  }
  ScratchDir dir{"zr_runner"};
};

// Answers the first object with this path, or null. The pointer leads into `dump`, which must
// outlive it and stay unchanged. Pooled objects can share a path ("Crate"), so for those a loop
// over the objects is needed instead.
const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& path) {
  for (const auto& o : dump["objects"]) {
    if (o["path"] == path) return &o;
  }
  return nullptr;
}

// Starts zedrush (windows on SDL's display-less driver), sends `sig` once the run is
// under way (its log in `data` is open) and answers the exit code (-1: no exit).
int RunUntilSignalled(std::vector<std::string> args, const fs::path& data, int sig) {
  args.insert(args.begin(), ZR_BINARY);
  std::vector<char*> argv;
  // argv points into the strings of `args`, so the vector must not grow or change from here until
  // execv. The null pointer added after the loop ends the list, as execv requires.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Removed before the fork, so that a "loaded" found later was written by this child.
  fs::remove(data / "zedrush.log");
  const pid_t child = ::fork();
  if (child < 0) return -1;
  // In the child the video driver is set for this process alone. execv returns only on failure;
  // _exit(127) then ends the child without running the test program's own exit handlers or
  // flushing its buffers a second time.
  if (child == 0) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::execv(ZR_BINARY, argv.data());
    ::_exit(127);
  }
  // The signal is sent once this run's log says its scene is up (a log left by an
  // earlier run in the same folder, or a slow start under the sanitizers, must not
  // let it arrive before the game listens for it).
  const auto started = [&] {
    const auto log = ReadTextFile((data / "zedrush.log").string());
    return log && log->find("loaded") != std::string::npos;
  };
  // Polls at most 500 times, 20 ms apart, so about ten seconds. After that the signal is sent
  // anyway, and a child that never came up shows in the exit code or in the files the caller
  // checks.
  for (int i = 0; i < 500 && !started(); ++i) ::usleep(20000);
  ::usleep(200000);
  ::kill(child, sig);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by the signal has no exit code and gives -1, so a caller that expects 0 also
  // proves that the game handled the signal itself.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RunnerTest, ADumpShowsTheBusRoutinesPoolAndSavedState) {
  auto args = Base(2.0);
  for (const char* p : {"--pref", "MONEY=150", "--pref", "VOLUME=0.5", "--pref", "Languages=Türkçe"}) args.push_back(p);
  ASSERT_EQ(RunZedrush(args), 0);
  const nlohmann::json d = Dump();
  EXPECT_EQ(d["scene"], "bus_routine_pool");
  // The run counts 60 frames to the second: 2 s make 120 frames, and the broadcast at 0.5 s falls
  // on frame 30.
  EXPECT_EQ(d["frame"], 120);
  EXPECT_NEAR(d["real_time"].get<double>(), 2.0, 1e-6);
  EXPECT_EQ(d["saved_state"]["MONEY"], 150);
  // "0.5" has to come back as a float while "150" above stays a whole number: the type of a --pref
  // value follows from its text.
  EXPECT_TRUE(d["saved_state"]["VOLUME"].is_number_float());
  EXPECT_EQ(d["saved_state"]["Languages"], "Türkçe");
  // The alarm's routine broadcast at 0.5 s and 1.5 s.
  ASSERT_EQ(d["events"].size(), 2u);
  EXPECT_EQ(d["events"][0]["name"], "Wave");
  EXPECT_EQ(d["events"][0]["frame"], 30);
  const auto* spawner = FindObject(d, "CrateSpawner");
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ((*spawner)["components"]["EventSpawner"]["m_spawned"], 7);
  // Pooled crates: some are back in the pool (inactive), the last wave is out.
  int crates = 0, active = 0;
  for (const auto& o : d["objects"]) {
    if (o["path"] == "Crate") {
      ++crates;
      active += o["active"].get<bool>() ? 1 : 0;
    }
  }
  // Seven crates were spawned but only four objects exist, so at least three spawns took a crate
  // back out of the pool.
  EXPECT_EQ(crates, 4);
  EXPECT_EQ(active, 3);
  // The saved state reached the disk at quit.
  const auto saved = ReadTextFile(Path("data/saved_state.json"));
  // Dereferencing an empty result would end the whole test program, so this has to be an ASSERT.
  ASSERT_TRUE(saved);
  EXPECT_EQ(nlohmann::json::parse(*saved)["MONEY"], 150);
}

TEST_F(RunnerTest, UntilEventStopsAfterTheFrameOfTheBroadcast) {
  // Ten seconds would be 600 frames. Stopping at frame 30, that of the first Wave, shows that the
  // event ended the run and not the time limit.
  auto args = Base(10.0);
  args.push_back("--until-event");
  args.push_back("Wave");
  ASSERT_EQ(RunZedrush(args), 0);
  EXPECT_EQ(Dump()["frame"], 30);
}

TEST_F(RunnerTest, ASeedReplaysTheSameRun) {
  ASSERT_EQ(RunZedrush(Base(1.0)), 0);
  nlohmann::json first = Dump();
  ASSERT_EQ(RunZedrush(Base(1.0)), 0);
  nlohmann::json second = Dump();
  // The log is left out of the comparison. Everything else has to match, real_time included, since
  // a headless run does not depend on how fast the machine is.
  first.erase("log");
  second.erase("log");
  EXPECT_EQ(first, second);
}

TEST_F(RunnerTest, MissingScenesAndMalformedInputsExitWithTwo) {
  EXPECT_EQ(RunZedrush({"--headless", "--scene", "NoSuchScene", "--frames", "1", "--data-dir", Path("d")}), 2);
  EXPECT_EQ(RunZedrush({"--headless", "--scene-file", Path("nope.json"), "--frames", "1"}), 2);
  // Each text breaks one rule: not JSON, not an array, a key without "down", a negative time, an
  // unknown phase, key, button or entry kind, an axis value beyond 1, a pad number too high, a
  // button given "value" in place of "down". The unknown key and the click on a path that does not
  // exist stand at 0.05 s, inside the 0.1 s run.
  const std::vector<std::string> bad_inputs = {"not json",
                                               R"({"t": 1})",
                                               R"([{"t": 1, "key": "D"}])",
                                               R"([{"t": -1, "key": "D", "down": true}])",
                                               R"([{"t": 1, "touch": {"id": 0, "phase": "wiggle", "x": 1, "y": 2}}])",
                                               R"([{"t": 1, "jump": true}])",
                                               R"([{"t": 0.05, "key": "Hyperspace", "down": true}])",
                                               R"([{"t": 0.05, "click": "Nowhere/Button"}])",
                                               R"([{"t": 1, "pad": {"id": 0, "button": "turbo", "down": true}}])",
                                               R"([{"t": 1, "pad": {"id": 0, "axis": "leftx", "value": 1.5}}])",
                                               R"([{"t": 1, "pad": {"id": 99, "connected": true}}])",
                                               R"([{"t": 1, "pad": {"id": 0, "button": "a", "value": 1}}])"};
  for (const std::string& text : bad_inputs) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program reads it.
    std::ofstream(Path("input.json")) << text;
    auto args = Base(0.1);
    args.push_back("--input");
    args.push_back(Path("input.json"));
    EXPECT_EQ(RunZedrush(args), 2) << text;
  }
  // One entry of each accepted kind. Their times begin at 0.5 s, past the end of the 0.1 s run, so
  // this shows that they are accepted and says nothing of their effect.
  std::ofstream(Path("input.json")) << R"([{"t":0.5,"key":"D","down":true},{"t":1.2,"button":"Shoot","down":true},
    {"t":2,"click":"Canvas/PanelPause/ButtonPlay"},{"t":2.5,"touch":{"id":0,"phase":"began","x":100,"y":500}},
    {"t":3,"mouse":{"x":640,"y":360,"button":0,"down":true}},{"t":3,"pad":{"id":0,"button":"a","down":true}},
    {"t":3,"pad":{"id":0,"axis":"leftx","value":0.8}},{"t":3,"pad":{"id":1,"connected":false}}])";
  auto args = Base(0.1);
  args.push_back("--input");
  args.push_back(Path("input.json"));
  EXPECT_EQ(RunZedrush(args), 0);
}

// A recorded run and its replay, both headless with one seed: the same game.
TEST_F(RunnerTest, ARecordedRunReplaysToTheSameDump) {
  const std::string input = dir.Write("input.json", R"([
    {"t":0.5,"key":"Return","down":true},{"t":0.6,"key":"Return","down":false},
    {"t":1.5,"pad":{"id":0,"button":"a","down":true}},{"t":1.6,"pad":{"id":0,"button":"a","down":false}},
    {"t":2.0,"pad":{"id":0,"axis":"leftx","value":0.8}},{"t":2.2,"pad":{"id":0,"axis":"righttrigger","value":1}},
    {"t":2.5,"key":"W","down":true},{"t":3.0,"key":"W","down":false},
    {"t":3.2,"mouse":{"x":900,"y":300}},{"t":3.3,"mouse":{"x":900,"y":300,"button":0,"down":true}},
    {"t":3.6,"mouse":{"x":900,"y":300,"button":0,"down":false}},
    {"t":3.8,"touch":{"id":0,"phase":"began","x":100,"y":500}},{"t":3.9,"touch":{"id":0,"phase":"ended","x":120,"y":500}},
    {"t":4.0,"button":"Activate","down":true},{"t":4.1,"button":"Activate","down":false},
    {"t":4.5,"key":"Escape","down":true},{"t":4.6,"key":"Escape","down":false},
    {"t":5.5,"click":"Level/Canvas/PanelPause/Panel/ButtonPlay"},{"t":6,"pad":{"id":0,"connected":false}}])");
  // Each run gets its own data folder; with a shared one the replay would start from the state the
  // first run saved. The dump file is shared, so it is read before the next run. real_time is
  // taken out, and the rest, log included, is compared.
  auto run = [&](const std::string& timeline, const std::string& data, std::vector<std::string> more) {
    std::vector<std::string> args = {"--headless", "--scene",   "level_1", "--desktop",      "--seed",
                                     "11",         "--seconds", "7",       "--input",        timeline,
                                     "--data-dir", Path(data),  "--dump",  Path("dump.json")};
    args.insert(args.end(), more.begin(), more.end());
    EXPECT_EQ(RunZedrush(args), 0);
    nlohmann::json dump = Dump();
    dump.erase("real_time");
    return dump;
  };
  const nlohmann::json recorded = run(input, "first", {"--record", Path("recorded.json")});
  const auto timeline = dir.ReadJson("recorded.json");
  ASSERT_TRUE(timeline.is_array());
  // One recorded entry for each of the 19 in the input. Entry 2 is the press of pad button "a" at
  // 1.5 s; its time is copied from the recording, so only the rest of the entry is checked.
  EXPECT_EQ(timeline.size(), 19u);
  EXPECT_EQ(timeline[2],
            (nlohmann::json{{"t", timeline[2]["t"]}, {"pad", {{"id", 0}, {"button", "a"}, {"down", true}}}}));
  const nlohmann::json replayed = run(Path("recorded.json"), "second", {});
  EXPECT_EQ(recorded["frame"], replayed["frame"]);
  // Compared inside EXPECT_TRUE, so a failure prints the short message and not two whole dumps.
  EXPECT_TRUE(recorded == replayed) << "the replay differs";
  // A recording that cannot be written is refused before the run.
  EXPECT_EQ(RunZedrush({"--headless", "--frames", "1", "--record", Path("no/such/folder/x.json")}), 2);
}

// Paths and numbers the run could never use are refused before anything runs, with
// the reason: a name longer than the system allows, a device that never ends, a folder
// for a file, a timeline beyond 64 MB, seconds or frames that never come.
TEST_F(RunnerTest, BadPathsAndEndlessNumbersExitWithTwoAndSayWhy) {
  fs::create_directories(Path("folder"));
  std::ofstream(Path("a_file")) << "x";
  std::ofstream(Path("huge.json"));
  // One byte over the limit: 64 * 1048576 + 1 = 67108865. The file is created empty and then
  // stretched, which avoids writing that much data.
  fs::resize_file(Path("huge.json"), (std::uintmax_t{64} << 20) + 1);
  // 300 letters exceed the 255 bytes a single name may have, while the whole path stays far
  // shorter. The 5000 letters below are there for the limit on the path as a whole, which has its
  // own message.
  const std::string long_name(300, 'a');
  const std::string long_path = Path("") + std::string(5000, 'b');
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // Each case needs its flag as the first argument, because the loop looks at args[0] to decide
  // what to add. 18446744073709551616 is 2^64, one more than an unsigned 64-bit number holds; the
  // largest count accepted is 2^63 - 1.
  const std::vector<Case> cases = {
      {{"--data-dir", long_path}, "--data-dir: the path is"},
      {{"--data-dir", Path(long_name)}, "is 300 bytes, longer than the system allows (255)"},
      {{"--data-dir", Path("a_file")}, "is a file, not a folder"},
      {{"--scene-file", Path(long_name + ".json")}, "longer than the system allows"},
      {{"--scene-file", Path("folder")}, "is a folder, not a file"},
      {{"--input", "/dev/zero"}, "/dev/zero is not a regular file"},
      {{"--input", Path("huge.json")}, "more than the 64 MB it may be"},
      {{"--input", Path("nope.json")}, "there is no file"},
      {{"--dump", Path("nope/dump.json")}, "there is no folder"},
      {{"--screenshot", Path("folder")}, "is a folder, not a file"},
      {{"--seconds", "nan"}, "--seconds: expects a number of seconds, 0 or more, got \"nan\""},
      {{"--seconds", "inf"}, "got \"inf\""},
      {{"--seconds", "-1"}, "got \"-1\""},
      {{"--frames", "18446744073709551616"},
       "--frames: expects a whole number of frames from 0 to 9223372036854775807"},
      {{"--frames", "-1"}, "got \"-1\""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless", "--scene", "arena"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The usual data folder and frame count are added only where the case does not set them
    // itself, so no flag is given twice. One frame also keeps the run short should a bad value be
    // accepted.
    if (c.args[0] != "--data-dir") args.insert(args.end(), {"--data-dir", Path("data")});
    if (c.args[0] != "--seconds" && c.args[0] != "--frames") args.insert(args.end(), {"--frames", "1"});
    EXPECT_EQ(RunProgram(ZR_BINARY, args, Path("stderr.txt")), 2) << c.says;
    const std::string said = ReadTextFile(Path("stderr.txt")).value_or("");
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
  // Nothing was made on the way out.
  EXPECT_FALSE(fs::exists(Path("nope")));
}

// A saved state with a key that is not UTF-8 is kept aside with a log line quoting its
// bytes: the dump still comes out, valid JSON, the bytes replaced.
TEST_F(RunnerTest, TheDumpIsValidJsonWhenALogLineHoldsBytesThatAreNotUtf8) {
  fs::create_directories(Path("data"));
  // The bytes FF and FE occur nowhere in valid UTF-8. A hex escape takes in as many hex digits as
  // follow it, so a letter from a to f or a digit right after \xfe would change the byte; here the
  // escaped quote ends it.
  std::ofstream(Path("data/saved_state.json")) << "{\"MONEY\": 5, \"k\xff\xfe\": 1}";
  auto args = Base(0.1);
  EXPECT_EQ(RunZedrush(args), 0);
  const nlohmann::json dump = Dump();
  ASSERT_TRUE(dump.is_object());
  bool quoted = false;
  for (const auto& line : dump["log"]) {
    const std::string text = line["text"].get<std::string>();
    // EF BF BD is U+FFFD, the replacement character, in UTF-8. Finding it in this line shows that
    // the raw bytes were replaced and not dropped along with the text.
    if (text.find("is unreadable") != std::string::npos) quoted = text.find("\xEF\xBF\xBD") != std::string::npos;
  }
  EXPECT_TRUE(quoted) << dump["log"].dump(1);
}

TEST_F(RunnerTest, EveryDumpedObjectHasItsOwnId) {
  ASSERT_EQ(RunZedrush(Base(1.0)), 0);
  const nlohmann::json dump = Dump();
  std::set<std::uint64_t> ids;
  for (const auto& o : dump["objects"]) {
    const std::uint64_t id = o["id"];
    EXPECT_GT(id, 0u) << o["path"];
    // insert answers false in `second` when the id is already in the set, which names the object
    // that repeats it.
    EXPECT_TRUE(ids.insert(id).second) << o["path"] << " shares id " << id;
  }
  // With a single object the check for repeats could not fail, so there have to be more.
  EXPECT_GT(ids.size(), 1u);
}

TEST(PrefAssignmentTest, NumbersAreIntsWhenTheyFitElseFloats) {
  using Type = PrefAssignment::Type;
  struct Case {
    const char* text;
    Type type;
    double value;
  };
  // 2147483648 is one more than a 32-bit int holds and turns into a float, which represents 2^31
  // exactly. "1e3x" starts like a number, but the letter left over makes the whole value a string.
  // The value column is not looked at for strings.
  const Case cases[] = {{"k=12", Type::Int, 12},
                        {"k=-7", Type::Int, -7},
                        {"k=1.5", Type::Float, 1.5},
                        {"k=1e3", Type::Float, 1000},
                        {"k=2147483648", Type::Float, 2147483648.0},
                        {"k=abc", Type::String, 0},
                        {"k=1e3x", Type::String, 0}};
  for (const Case& c : cases) {
    std::string error;
    const auto p = PrefAssignment::Parse(c.text, error);
    ASSERT_TRUE(p) << c.text << ": " << error;
    EXPECT_EQ(p->type, c.type) << c.text;
    if (c.type == Type::Int) {
      EXPECT_EQ(p->int_value, c.value) << c.text;
    }
    if (c.type == Type::Float) {
      EXPECT_FLOAT_EQ(p->float_value, static_cast<float>(c.value)) << c.text;
    }
  }
  std::string error;
  // 1e39 is a number but lies above the largest float, about 3.4e38. It is refused, and does not
  // fall back to a string as "abc" does.
  EXPECT_FALSE(PrefAssignment::Parse("k=1e39", error));
}

TEST_F(RunnerTest, ASignalEndsTheRunTheNormalWayAndStoresTheGame) {
  for (int sig : {SIGTERM, SIGINT}) {
    // A folder for each signal, so the file saved after SIGTERM cannot pass for the one SIGINT
    // should leave. The run is set to 100000 seconds and cannot end by itself in the meantime.
    const fs::path data = dir / ("data" + std::to_string(sig));
    EXPECT_EQ(RunUntilSignalled({"--headless", "--scene-file", std::string(ZR_FIXTURE_DIR) + "/bus_routine_pool.json",
                                 "--seconds", "100000", "--data-dir", data.string(), "--pref", "MONEY=77"},
                                data, sig),
              0)
        << "signal " << sig;
    const auto saved = ReadTextFile((data / "saved_state.json").string());
    ASSERT_TRUE(saved.has_value()) << "signal " << sig;
    EXPECT_EQ(nlohmann::json::parse(*saved)["MONEY"], 77);
  }
}

TEST(WindowSizeTest, WholePixelsWithinReasonAndNothingElse) {
  struct Case {
    const char* text;
    int width, height;  // 0: refused
  };
  // Both ends are included: 320x240 and 16384x16384 pass, while one pixel less or more on a side
  // is refused. A capital X is accepted; a space in front, a sign, a fraction or a number too big
  // for an int is not.
  for (const Case c : {Case{"1000x700", 1000, 700}, Case{"640X720", 640, 720}, Case{"320x240", 320, 240},
                       Case{"16384x16384", 16384, 16384}, Case{"319x240", 0, 0}, Case{"320x239", 0, 0},
                       Case{"0x0", 0, 0}, Case{"16385x700", 0, 0}, Case{"99999999999x700", 0, 0}, Case{"1000", 0, 0},
                       Case{"1000x", 0, 0}, Case{"x700", 0, 0}, Case{"-1000x700", 0, 0}, Case{"1000x700.5", 0, 0},
                       Case{"1000*700", 0, 0}, Case{" 1000x700", 0, 0}, Case{"", 0, 0}}) {
    std::string error;
    const auto size = WindowSize::Parse(c.text, error);
    if (c.width == 0) {
      EXPECT_FALSE(size) << c.text;
      // A refusal must also give a reason, as the command line has nothing else to show the
      // player.
      EXPECT_FALSE(error.empty()) << c.text;
    } else {
      ASSERT_TRUE(size) << c.text << ": " << error;
      EXPECT_EQ(size->width, c.width) << c.text;
      EXPECT_EQ(size->height, c.height) << c.text;
    }
  }
}

// Answers the width and puts the height in `height`. If the picture cannot be loaded the answer is
// 0 and `height` keeps its old value, so a caller that reuses the variable must check the width
// too.
int PngWidth(const std::string& file, int& height) {
  SDL_Surface* png = IMG_Load(file.c_str());
  if (!png) return 0;
  const int width = png->w;
  height = png->h;
  SDL_FreeSurface(png);
  return width;
}

TEST_F(RunnerTest, AWindowSizeShapesTheRunAndABadOneExitsWithTwo) {
  // "1000x700x3" begins with a valid size, so this also checks that text left over after the
  // height is refused.
  for (const std::string bad : {"1000", "10x10", "1000x700x3", "99999x99999"}) {
    auto args = Base(0.1);
    args.insert(args.end(), {"--window-size", bad});
    EXPECT_EQ(RunZedrush(args), 2) << bad;
  }
  // Headless, it is the size of the picture the run leaves.
  auto args = Base(0.1);
  args.insert(args.end(), {"--window-size", "640x720", "--screenshot", Path("shot.png")});
  ASSERT_EQ(RunZedrush(args), 0);
  int height = 0;
  EXPECT_EQ(PngWidth(Path("shot.png"), height), 640);
  EXPECT_EQ(height, 720);
}

TEST_F(RunnerTest, ControlQLeavesLikeClosingTheWindowAndStoresTheGame) {
  // The Control key is pressed at 0.2 s and not released, so it is still held when Q goes down at
  // 0.3 s. The run is set to 100 s; ending within one second shows that the keys closed it.
  std::ofstream(Path("input.json")) << R"([{"t":0.2,"key":"LeftControl","down":true},
    {"t":0.3,"key":"Q","down":true}])";
  auto args = Base(100);
  args.insert(args.end(), {"--input", Path("input.json"), "--pref", "MONEY=77"});
  ASSERT_EQ(RunZedrush(args), 0);
  const nlohmann::json dump = Dump();
  EXPECT_LT(dump["real_time"].get<double>(), 1.0);
  EXPECT_EQ(nlohmann::json::parse(*ReadTextFile(Path("data/saved_state.json")))["MONEY"], 77);
}

// An interactive windowed run on SDL's display-less driver, ended the way a desktop
// session ends it (SIGTERM, the same way out as closing the window).
int PlayUntilTerminated(const std::vector<std::string>& flags, const fs::path& data) {
  // Neither --headless nor a time limit is passed, which makes this a windowed run that goes on
  // until the signal ends it.
  std::vector<std::string> args = {"--scene-file", std::string(ZR_FIXTURE_DIR) + "/bus_routine_pool.json", "--data-dir",
                                   data.string()};
  args.insert(args.end(), flags.begin(), flags.end());
  return RunUntilSignalled(args, data, SIGTERM);
}

TEST_F(RunnerTest, TheWindowOpensAsThePlayerLeftItAndScriptedRunsLeaveThatAlone) {
  const fs::path data = dir / "data";
  const fs::path stored = data / "window.json";
  ASSERT_EQ(PlayUntilTerminated({"--window-size", "1000x700"}, data), 0);
  const auto first = ReadTextFile(stored.string());
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(nlohmann::json::parse(*first)["width"], 1000);
  EXPECT_EQ(nlohmann::json::parse(*first)["height"], 700);

  // The next run opens at the stored size.
  ASSERT_EQ(PlayUntilTerminated({"--screenshot", Path("next.png")}, data), 0);
  int height = 0;
  EXPECT_EQ(PngWidth(Path("next.png"), height), 1000);
  EXPECT_EQ(height, 700);

  // A scripted run opens at the size it asks for and stores nothing.
  const std::string before = *ReadTextFile(stored.string());
  // The command goes through the shell, so the video driver is set for this one program and not
  // for the tests. --seconds is what makes the run a scripted one.
  const std::string cmd = std::string("SDL_VIDEODRIVER=dummy ") + ZR_BINARY + " --scene-file " + ZR_FIXTURE_DIR +
                          "/bus_routine_pool.json --seconds 0.3 --window-size 800x600 --log-level error --data-dir " +
                          data.string() + " --screenshot " + Path("scripted.png");
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(PngWidth(Path("scripted.png"), height), 800);
  // The text is compared as a whole, so even rewriting the file with another size or layout would
  // fail.
  EXPECT_EQ(*ReadTextFile(stored.string()), before);

  // A broken file: the default window, and a line in the log.
  std::ofstream(stored, std::ios::trunc) << R"({"width": -5, "height": 1e9})";
  ASSERT_EQ(PlayUntilTerminated({"--screenshot", Path("broken.png")}, data), 0);
  EXPECT_EQ(PngWidth(Path("broken.png"), height), 1280);
  // RunUntilSignalled removes the old log before it starts the game, so this line comes from the
  // run that met the broken file.
  EXPECT_NE(ReadTextFile((data / "zedrush.log").string())->find("Window settings"), std::string::npos);
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

// One line per frame, numbered from the first scene's load (0) to the last frame, in
// a headless run and in a window (SDL's display-less driver).
TEST_F(RunnerTest, TheFrameLogHasALineForTheLoadAndEveryFrame) {
  for (const bool windowed : {false, true}) {
    SCOPED_TRACE(windowed ? "window" : "headless");
    std::vector<std::string> args = Base(0.5);
    // Drops "--headless", the first element of Base; the headless pass puts it back below.
    args.erase(args.begin());
    args.push_back("--frame-log");
    args.push_back(Path("frames.jsonl"));
    if (windowed) {
      ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    } else {
      args.insert(args.begin(), "--headless");
    }
    const int code = RunZedrush(args);
    ::unsetenv("SDL_VIDEODRIVER");
    // Checked only after the environment is restored: a failed ASSERT leaves the test at once, and
    // the dummy driver would stay set for the tests that follow.
    ASSERT_EQ(code, 0);
    std::ifstream in(Path("frames.jsonl"));
    std::string line;
    long long expected = 0;
    while (std::getline(in, line)) {
      const auto j = nlohmann::json::parse(line);
      // Counting up by one finds a frame that is left out, repeated or out of order. The count
      // starts at 0 again for the window pass, so the file must be written anew and not appended
      // to.
      EXPECT_EQ(j["frame"].get<long long>(), expected++);
      EXPECT_GE(j["cpu_ms"].get<double>(), 0.0);
      EXPECT_GE(j["wall_ms"].get<double>(), 0.0);
    }
    EXPECT_GE(expected, windowed ? 2 : 31);
  }
  // A frame log that cannot be opened is refused with exit code 2, like a recording in a folder
  // that does not exist.
  EXPECT_EQ(RunZedrush({"--headless", "--frames", "1", "--data-dir", Path("data"), "--frame-log",
                        Path("no/such/folder/frames.jsonl")}),
            2);
}

}  // namespace
}  // namespace zr
