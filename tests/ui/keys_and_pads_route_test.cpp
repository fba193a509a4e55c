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

json PadButton(double t, int id, const char* button, bool down) {
  return {{"t", t}, {"pad", {{"id", id}, {"button", button}, {"down", down}}}};
}
json PadAxis(double t, int id, const char* axis, double value) {
  return {{"t", t}, {"pad", {{"id", id}, {"axis", axis}, {"value", value}}}};
}

// A press every 0.7 s from the first second to `until`.
json Presses(const json& down, const json& up, double until) {
  json timeline = json::array();
  for (double t = 1.0; t < until; t += 0.7) {
    json d = down, u = up;
    d["t"] = t;
    u["t"] = t + 0.1;
    timeline.push_back(d);
    timeline.push_back(u);
  }
  return timeline;
}

json RunTimeline(const ScratchDir& dir, const json& timeline, std::vector<std::string> args) {
  args.insert(args.begin(), "--headless");
  args.insert(args.end(), {"--input", dir.Write("input.json", timeline.dump())});
  return RunForDump(dir, args);
}

// Where each player stands: the path of every object with a player stat block.
std::map<int, std::vector<double>> PlayerPositions(const json& dump) {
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
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"], "level_1");
    EXPECT_EQ(dump["saved_state"]["result_gdpr"], 1);  // the consent dialog was answered on the way
  }
}

TEST(KeysAndPadsRoute, WithTwoPlayersEachControllersLeftStickWalksItsOwnPlayer) {
  // The mission panel's play by A, then pad 0 walks right and pad 1 up.
  json still = Presses(PadButton(0, 0, "a", true), PadButton(0, 0, "a", false), 3.5);
  still.push_back({{"t", 1.0}, {"pad", {{"id", 1}, {"connected", true}}}});
  json walking = still;
  walking.push_back(PadAxis(4.0, 0, "leftx", 1.0));
  walking.push_back(PadAxis(4.0, 1, "lefty", -1.0));
  const std::vector<std::string> args = {"--scene", "level_1", "--two-players", "--desktop",
                                         "--seed",  "3",       "--seconds",     "6"};
  const ScratchDir a("zr_pads_still"), b("zr_pads_walk");
  const auto rest = PlayerPositions(RunTimeline(a, still, args));
  const auto moved = PlayerPositions(RunTimeline(b, walking, args));
  ASSERT_EQ(rest.size(), 2u);
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_GT(moved.at(0)[0] - rest.at(0)[0], 2.0);  // player one: right
  EXPECT_NEAR(moved.at(0)[1], rest.at(0)[1], 0.5);
  EXPECT_GT(moved.at(1)[1] - rest.at(1)[1], 2.0);  // player two: up
  EXPECT_NEAR(moved.at(1)[0], rest.at(1)[0], 0.5);
}

TEST(KeysAndPadsRoute, UnpluggingTheControllerInUsePausesTheLevel) {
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

json Key(double t, const char* key) {
  return json::array({{{"t", t}, {"key", key}, {"down", true}}, {{"t", t + 0.1}, {"key", key}, {"down", false}}});
}
json Click(double t, const char* path) { return json::array({{{"t", t}, {"click", path}}}); }
json Timeline(std::initializer_list<json> parts) {
  json all = json::array();
  for (const json& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
bool Active(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"]) {
    if (o["path"] == path) return o["active_in_hierarchy"].get<bool>();
  }
  ADD_FAILURE() << "no " << path;
  return false;
}

// Escape (or B) backs out of each panel to the one it came from.
TEST(KeysAndPadsRoute, EscapeAndBBackOutOfThePanels) {
  const std::string menu = "Menu/Canvas/";
  const json consent = Key(1.5, "Return");
  const json pad_b = json::array({PadButton(4.0, 0, "b", true), PadButton(4.1, 0, "b", false)});
  struct Case {
    const char* what;
    std::string scene;
    json timeline;
    std::string closed;
    std::string open;
  };
  const Case cases[] = {
      {"the player mode", "menu", Timeline({consent, Key(2.5, "Return"), Key(4.0, "Escape")}),
       menu + "PanelSelectPlayerMode/Panel", menu + "PanelMainMenu/Panel"},
      {"the level selection, by B", "menu", Timeline({consent, Key(2.5, "Return"), Key(3.2, "Return"), pad_b}),
       menu + "PanelSelectLevel/World_1", menu + "PanelSelectPlayerMode/Panel"},
      {"the settings", "menu",
       Timeline({consent, Click(2.5, "Menu/Canvas/PanelMainMenu/Panel/ButtonSettings"), Key(4.0, "Escape")}),
       menu + "PanelSettings/Panel", menu + "PanelMainMenu/Panel"},
      {"the keys, over the settings", "menu",
       Timeline({consent, Click(2.5, "Menu/Canvas/PanelMainMenu/Panel/ButtonSettings"),
                 Click(3.3, "Menu/Canvas/PanelSettings/Panel/ButtonKeys"), Key(4.0, "Escape")}),
       menu + "PanelKeyBindings/Panel", menu + "PanelSettings/Panel"},
      {"the pause", "level_1", Timeline({Key(1.0, "Return"), Key(2.5, "Escape"), Key(4.0, "Escape")}),
       "Level/Canvas/PanelPause/Panel", "Level/Canvas/PanelPlayerOne"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchDir dir("zr_back");
    const json dump = RunTimeline(dir, c.timeline, {"--scene", c.scene, "--desktop", "--seconds", "5.5"});
    ASSERT_TRUE(dump.is_object());
    EXPECT_FALSE(Active(dump, c.closed));
    EXPECT_TRUE(Active(dump, c.open));
  }
}

// Rebinding in the settings by pressing the new key, the clash rule, the comfort
// settings and reset, all saved.
TEST(KeysAndPadsRoute, TheSettingsRebindKeysAndSaveTheComfortSettings) {
  const std::string keys = "Menu/Canvas/PanelKeyBindings/Panel/";
  auto open = Timeline({Key(1.5, "Return"), Click(2.5, "Menu/Canvas/PanelMainMenu/Panel/ButtonSettings"),
                        Click(3.3, "Menu/Canvas/PanelSettings/Panel/ButtonKeys")});
  const json rebind =
      Timeline({open, Click(4.0, (keys + "ButtonShake").c_str()), Click(4.2, (keys + "ButtonShake").c_str()),
                Click(4.4, (keys + "ButtonTextSize").c_str()), Click(4.6, (keys + "ButtonRumble").c_str()),
                Click(4.8, (keys + "Key_1_fire").c_str()), Key(5.1, "K"), Click(5.4, (keys + "Key_1_left").c_str()),
                Key(5.7, "Escape"), Click(6.0, (keys + "Key_1_up").c_str()), Key(6.3, "D")});
  const ScratchDir dir("zr_rebind");
  json dump = RunTimeline(dir, rebind, {"--scene", "menu", "--seconds", "7.2"});
  ASSERT_TRUE(dump.is_object());
  json saved = dump["saved_state"];
  EXPECT_EQ(saved["KEY_pl_1_fire"], "K");
  EXPECT_EQ(saved["KEY_pl_1_up"], "D");
  EXPECT_EQ(saved["KEY_pl_1_right"], "");  // D was walk right's: it has none now
  EXPECT_EQ(saved["KEY_pl_1_left"], "A");  // Escape cancelled
  EXPECT_EQ(saved["KEY_pl_2_fire"], "RightControl");
  EXPECT_EQ(saved["SCREEN_SHAKE"], 2);
  EXPECT_EQ(saved["TEXT_SIZE"], 1);
  EXPECT_EQ(saved["RUMBLE_ON"], 0);
  std::string status;
  for (const json& o : dump["objects"]) {
    if (o["path"] == keys + "TextStatus") status = o["components"]["Text"]["m_text"];
  }
  EXPECT_EQ(status, "D now does WALK UP; WALK RIGHT has no key now");

  // The next start plays with the saved keys; reset brings the defaults back.
  const ScratchDir again("zr_rebind_reset");
  std::filesystem::copy(dir / "data", again / "data");
  dump = RunTimeline(
      again,
      Timeline({Click(1.0, "Menu/Canvas/PanelMainMenu/Panel/ButtonSettings"),
                Click(1.8, "Menu/Canvas/PanelSettings/Panel/ButtonKeys"), Click(2.6, (keys + "ButtonReset").c_str())}),
      {"--scene", "menu", "--seconds", "3"});
  saved = dump["saved_state"];
  EXPECT_EQ(saved["KEY_pl_1_fire"], "LeftControl");
  EXPECT_EQ(saved["KEY_pl_1_right"], "D");
  EXPECT_EQ(saved["SCREEN_SHAKE"], 2);  // comfort stays
}

}  // namespace
}  // namespace zr
