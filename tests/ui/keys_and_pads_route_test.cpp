// The game played without a pointer: keys and controllers from the input timeline.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"

namespace zr {
namespace {

using nlohmann::json;

// Builds one timeline entry for a controller button. Presses sets the time itself, so callers that
// hand the entry to it pass 0.
json PadButton(double t, int id, const char* button, bool down) {
  return {{"t", t}, {"pad", {{"id", id}, {"button", button}, {"down", down}}}};
}
// Builds one entry for a stick axis. On "leftx" 1.0 is right, and on "lefty" -1.0 is up.
json PadAxis(double t, int id, const char* axis, double value) {
  return {{"t", t}, {"pad", {{"id", id}, {"axis", axis}, {"value", value}}}};
}

// A press every 0.7 s from the first second to `until`.
json Presses(const json& down, const json& up, double until) {
  json timeline = json::array();
  // With `until` at 3.5 the presses fall at 1.0, 1.7, 2.4 and 3.1 s. Each is released 0.1 s later,
  // so the button is up again well before the sticks move at 4.0 s.
  for (double t = 1.0; t < until; t += 0.7) {
    json d = down, u = up;
    d["t"] = t;
    u["t"] = t + 0.1;
    timeline.push_back(d);
    timeline.push_back(u);
  }
  return timeline;
}

// Writes the timeline into `dir` and runs the game on it without a window. The data folder and the
// dump lie in the same folder, so each run needs a ScratchDir of its own to start without saved
// state.
json RunTimeline(const ScratchDir& dir, const json& timeline, std::vector<std::string> args) {
  args.insert(args.begin(), "--headless");
  args.insert(args.end(), {"--input", dir.Write("input.json", timeline.dump())});
  return RunForDump(dir, args);
}

// Where each player stands: the path of every object with a player stat block.
std::map<int, std::vector<double>> PlayerPositions(const json& dump) {
  // Keyed by the player number, 0 for the first and 1 for the second, so the size of the map tells
  // how many players were found.
  std::map<int, std::vector<double>> out;
  for (const json& o : dump["objects"]) {
    if (o["components"].contains("PlayerStat")) {
      out[o["components"]["PlayerStat"]["m_type_player"].get<int>()] = o["position"].get<std::vector<double>>();
    }
  }
  return out;
}

TEST(KeysAndPadsRoute, OnlyEnterOrOnlyTheAButtonWalksAFreshStartIntoTheFirstLevel) {
  struct Case {
    const char* what;
    json down;
    json up;
  };
  const Case cases[] = {
      {"Enter", {{"key", "Return"}, {"down", true}}, {{"key", "Return"}, {"down", false}}},
      {"A", PadButton(0, 0, "a", true), PadButton(0, 0, "a", false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchDir dir("zr_keys_route");
    const json dump = RunTimeline(dir, Presses(c.down, c.up, 40), {"--seconds", "40"});
    // A dump that was never written comes back as null, and the lookups below need an object.
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"], "level_1");
    EXPECT_EQ(dump["saved_state"]["result_gdpr"], 1);  // the consent dialog was answered on the way
  }
}

TEST(KeysAndPadsRoute, WithTwoPlayersEachControllersLeftStickWalksItsOwnPlayer) {
  // The mission panel's play by A, then pad 0 walks right and pad 1 up.
  json still = Presses(PadButton(0, 0, "a", true), PadButton(0, 0, "a", false), 3.5);
  // This entry for 1.0 s follows presses up to 3.1 s, so the timeline is not sorted by time.
  still.push_back({{"t", 1.0}, {"pad", {{"id", 1}, {"connected", true}}}});
  json walking = still;
  walking.push_back(PadAxis(4.0, 0, "leftx", 1.0));
  walking.push_back(PadAxis(4.0, 1, "lefty", -1.0));
  const std::vector<std::string> args = {"--scene", "level_1", "--two-players", "--desktop",
                                         "--seed",  "3",       "--seconds",     "6"};
  // The prefixes must differ, because the rest of the folder name is the same for both. The runs
  // share the seed and all other arguments, which leaves the stick entries as the only difference
  // between them.
  const ScratchDir a("zr_pads_still"), b("zr_pads_walk");
  const auto rest = PlayerPositions(RunTimeline(a, still, args));
  const auto moved = PlayerPositions(RunTimeline(b, walking, args));
  ASSERT_EQ(rest.size(), 2u);
  ASSERT_EQ(moved.size(), 2u);
  // Each player must gain ground along their own stick's direction and stay within 0.5 on the
  // other axis, which fails if one stick moves both.
  EXPECT_GT(moved.at(0)[0] - rest.at(0)[0], 2.0);  // player one: right
  EXPECT_NEAR(moved.at(0)[1], rest.at(0)[1], 0.5);
  EXPECT_GT(moved.at(1)[1] - rest.at(1)[1], 2.0);  // player two: up
  EXPECT_NEAR(moved.at(1)[0], rest.at(1)[0], 0.5);
}

TEST(KeysAndPadsRoute, UnpluggingTheControllerInUsePausesTheLevel) {
  // The run with the controller kept shows that the pause comes from the unplugging and not from
  // the level or the timeline.
  for (const bool unplug : {false, true}) {
    SCOPED_TRACE(unplug ? "unplugged" : "kept");
    json timeline = Presses(PadButton(0, 0, "a", true), PadButton(0, 0, "a", false), 3.5);
    timeline.push_back(PadAxis(4.0, 0, "leftx", 1.0));
    if (unplug) timeline.push_back({{"t", 5.0}, {"pad", {{"id", 0}, {"connected", false}}}});
    const ScratchDir dir("zr_pads_unplug");
    const json dump = RunTimeline(dir, timeline, {"--scene", "level_1", "--desktop", "--seconds", "6.5"});
    bool paused = false;
    for (const json& o : dump["objects"])
      paused = paused || (o["path"] == "Level/Canvas/PanelPause/Panel" && o["active"]);
    EXPECT_EQ(paused, unplug);
    EXPECT_EQ(dump["time_scale"], unplug ? 0.0 : 1.0);
  }
}

}  // namespace
}  // namespace zr
