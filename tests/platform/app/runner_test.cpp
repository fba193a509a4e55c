#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/app/command_line.hpp"
#include "platform/data/json_file.hpp"
#include "../../support/program_run.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

class RunnerTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  nlohmann::json Dump() const { return dir.ReadJson("dump.json"); }
  std::vector<std::string> Base(double seconds) const {
    return {"--headless", "--scene-file", std::string(ZR_FIXTURE_DIR) + "/bus_routine_pool.json", "--seconds",
            std::to_string(seconds), "--data-dir", Path("data"), "--dump", Path("dump.json"), "--seed", "5"};
  }
  ScratchDir dir{"zr_runner"};
};

const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& path) {
  for (const auto& o : dump["objects"]) {
    if (o["path"] == path) return &o;
  }
  return nullptr;
}

TEST_F(RunnerTest, ADumpShowsTheBusRoutinesPoolAndSavedState) {
  auto args = Base(2.0);
  for (const char* p : {"--pref", "MONEY=150", "--pref", "VOLUME=0.5", "--pref", "Languages=Türkçe"}) args.push_back(p);
  ASSERT_EQ(RunZedrush(args), 0);
  const nlohmann::json d = Dump();
  EXPECT_EQ(d["scene"], "bus_routine_pool");
  EXPECT_EQ(d["frame"], 120);
  EXPECT_NEAR(d["real_time"].get<double>(), 2.0, 1e-6);
  EXPECT_EQ(d["saved_state"]["MONEY"], 150);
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
  EXPECT_EQ(crates, 4);
  EXPECT_EQ(active, 3);
  // The saved state reached the disk at quit.
  const auto saved = ReadTextFile(Path("data/saved_state.json"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(nlohmann::json::parse(*saved)["MONEY"], 150);
}

TEST_F(RunnerTest, UntilEventStopsAfterTheFrameOfTheBroadcast) {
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
  first.erase("log");
  second.erase("log");
  EXPECT_EQ(first, second);
}

TEST_F(RunnerTest, MissingScenesAndMalformedInputsExitWithTwo) {
  EXPECT_EQ(RunZedrush({"--headless", "--scene", "NoSuchScene", "--frames", "1", "--data-dir", Path("d")}), 2);
  EXPECT_EQ(RunZedrush({"--headless", "--scene-file", Path("nope.json"), "--frames", "1"}), 2);
  const std::vector<std::string> bad_inputs = {
      "not json", R"({"t": 1})", R"([{"t": 1, "key": "D"}])", R"([{"t": -1, "key": "D", "down": true}])",
      R"([{"t": 1, "touch": {"id": 0, "phase": "wiggle", "x": 1, "y": 2}}])", R"([{"t": 1, "jump": true}])",
      R"([{"t": 0.05, "key": "Hyperspace", "down": true}])", R"([{"t": 0.05, "click": "Nowhere/Button"}])"};
  for (const std::string& text : bad_inputs) {
    std::ofstream(Path("input.json")) << text;
    auto args = Base(0.1);
    args.push_back("--input");
    args.push_back(Path("input.json"));
    EXPECT_EQ(RunZedrush(args), 2) << text;
  }
  std::ofstream(Path("input.json")) << R"([{"t":0.5,"key":"D","down":true},{"t":1.2,"button":"Shoot","down":true},
    {"t":2,"click":"Canvas/PanelPause/ButtonPlay"},{"t":2.5,"touch":{"id":0,"phase":"began","x":100,"y":500}},
    {"t":3,"mouse":{"x":640,"y":360,"button":0,"down":true}}])";
  auto args = Base(0.1);
  args.push_back("--input");
  args.push_back(Path("input.json"));
  EXPECT_EQ(RunZedrush(args), 0);
}

TEST_F(RunnerTest, EveryDumpedObjectHasItsOwnId) {
  ASSERT_EQ(RunZedrush(Base(1.0)), 0);
  const nlohmann::json dump = Dump();
  std::set<std::uint64_t> ids;
  for (const auto& o : dump["objects"]) {
    const std::uint64_t id = o["id"];
    EXPECT_GT(id, 0u) << o["path"];
    EXPECT_TRUE(ids.insert(id).second) << o["path"] << " shares id " << id;
  }
  EXPECT_GT(ids.size(), 1u);
}

TEST(PrefAssignmentTest, NumbersAreIntsWhenTheyFitElseFloats) {
  using Type = PrefAssignment::Type;
  struct Case {
    const char* text;
    Type type;
    double value;
  };
  const Case cases[] = {{"k=12", Type::Int, 12},          {"k=-7", Type::Int, -7},
                        {"k=1.5", Type::Float, 1.5},      {"k=1e3", Type::Float, 1000},
                        {"k=2147483648", Type::Float, 2147483648.0},
                        {"k=abc", Type::String, 0},       {"k=1e3x", Type::String, 0}};
  for (const Case& c : cases) {
    std::string error;
    const auto p = PrefAssignment::Parse(c.text, error);
    ASSERT_TRUE(p) << c.text << ": " << error;
    EXPECT_EQ(p->type, c.type) << c.text;
    if (c.type == Type::Int) EXPECT_EQ(p->int_value, c.value) << c.text;
    if (c.type == Type::Float) EXPECT_FLOAT_EQ(p->float_value, static_cast<float>(c.value)) << c.text;
  }
  std::string error;
  EXPECT_FALSE(PrefAssignment::Parse("k=1e39", error));
}

TEST_F(RunnerTest, ASignalEndsTheRunTheNormalWayAndStoresTheGame) {
  for (int sig : {SIGTERM, SIGINT}) {
    const fs::path data = dir / ("data" + std::to_string(sig));
    std::vector<std::string> args = {ZR_BINARY, "--headless", "--scene-file",
                                     std::string(ZR_FIXTURE_DIR) + "/bus_routine_pool.json", "--seconds", "100000",
                                     "--data-dir", data.string(), "--pref", "MONEY=77"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::execv(ZR_BINARY, argv.data());
      ::_exit(127);
    }
    // Once the run is under way (its log is open), ask it to stop.
    for (int i = 0; i < 200 && !fs::exists(data / "zedrush.log"); ++i) ::usleep(20000);
    ::usleep(300000);
    ::kill(child, sig);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "signal " << sig;
    const auto saved = ReadTextFile((data / "saved_state.json").string());
    ASSERT_TRUE(saved.has_value()) << "signal " << sig;
    EXPECT_EQ(nlohmann::json::parse(*saved)["MONEY"], 77);
  }
}

}  // namespace
}  // namespace zr
