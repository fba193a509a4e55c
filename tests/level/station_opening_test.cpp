// The station level's opening, played by the runner: the player walks into the
// passage, the scene plays through and hands the level back with the boss's fight begun.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"

namespace zr {
namespace {

class StationOpening : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Walks in (the mission panel closed with play), waits for the scene, then walks back
    // out through the trigger and in again.
    // Each test runs in a process of its own (and side by side): each plays in its own folder.
    const ScratchDir dir("zr_station_opening");
    dump = RunForDump(dir, {"--headless", "--scene", "level_2", "--desktop", "--seed", "7", "--input",
                            std::string(ZR_FIXTURE_DIR) + "/level_2_opening_input.json", "--seconds", "26.7"});
    for (const auto& o : dump["objects"]) objects[o["path"].get<std::string>()] = o;
  }
  static nlohmann::json Component(const std::string& path, const std::string& type) {
    return objects.at(path)["components"][type];
  }
  static inline nlohmann::json dump;
  static inline std::map<std::string, nlohmann::json> objects;
};

TEST_F(StationOpening, TheLinesComeInOrderFromTheirSpeakersOnce) {
  std::vector<std::string> speakers;
  for (const auto& e : dump["events"]) {
    if (e["name"] != "Monolog") continue;
    speakers.push_back(e["arguments"][0]["speaker"]);
    EXPECT_FALSE(e["arguments"][0]["text"].get<std::string>().empty());
    EXPECT_EQ(e["arguments"][0]["color"], (nlohmann::json{0.0, 1.0, 0.0, 1.0}));
  }
  const std::vector<std::string> expected{"Opening/SoldierGuard", "Opening/SoldierLeft", "Opening/SoldierRight",
                                          "Opening/SoldierGuard", "Opening/SoldierLeft", "Opening/SoldierRight"};
  EXPECT_EQ(speakers, expected);  // walking through the trigger again started nothing
}

TEST_F(StationOpening, TheBossBreaksThroughKillsTheGuardAndBeginsItsFight) {
  int blasts = 0, kills = 0;
  for (const auto& e : dump["events"]) {
    if (e["name"] == "Shake" && e["game_time"].get<double>() < 18.0) ++blasts;
    if (e["name"] == "KILL" && e["game_time"].get<double>() < 18.0) ++kills;
  }
  EXPECT_EQ(blasts, 3);  // the three barrels, for show
  EXPECT_EQ(kills, 1);   // the guard
  // Placed in the scene, not taken from a pool: gone for good.
  for (const char* path :
       {"Opening/SoldierGuard", "Opening/ScriptBarrel1", "Opening/ScriptBarrel2", "Opening/ScriptBarrel3"}) {
    EXPECT_EQ(objects.count(path), 0u) << path;
  }
  // The passage is open: the container's body moved out of the gap.
  EXPECT_GT(objects.at("BlockingContainer/Body")["position"][1].get<double>(), -2.5);
  const nlohmann::json boss = Component("Level/Goal/Enemy/Boss", "BossDaviZezo");
  // Its fight has begun with the roar that calls the first wave, and the cycle runs on
  // from it: the bite is next.
  int roars = 0;
  for (const auto& e : dump["events"]) roars += e["name"] == "Boss1Roar";
  EXPECT_EQ(roars, 1);
  EXPECT_EQ(boss["m_next_state"], 4);
  EXPECT_EQ(boss["m_number_state"], 1);
  // The two survivors ran to their spots.
  EXPECT_LT(objects.at("Opening/SoldierLeft")["position"][0].get<double>(), -18.0);
  EXPECT_GT(objects.at("Opening/SoldierRight")["position"][0].get<double>(), 18.0);
}

TEST_F(StationOpening, ControlAndCamerasComeBack) {
  EXPECT_FALSE(objects.at("SceneCamera")["active"].get<bool>());
  EXPECT_TRUE(objects.at("Level/CameraRig1")["active"].get<bool>());
  EXPECT_EQ(Component("Opening/OpeningTrigger", "ManagerLevel_2")["m_is_activate"], true);
  for (const auto& line : dump["log"]) {
    const std::string level = line["level"];
    if (level == "warning" || level == "error") ADD_FAILURE() << line.dump();
  }
}

}  // namespace
}  // namespace zr
