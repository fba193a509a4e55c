#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"

namespace zr {
namespace {

// A player who presses play at some moment and walks right into a level's scripted
// opening, played by the real program. While the opening holds the controls nothing
// may hurt the player; the street's zombies that wander up must leave him be.
struct OpeningWalk {
  const char* scene;
  const char* stage;  // the folder of the opening's speakers
  int lines;          // green lines of the whole opening
  int seed;
  double play_at;
};

void PrintTo(const OpeningWalk& w, std::ostream* os) {
  *os << w.scene << ", seed " << w.seed << ", play at " << w.play_at << " s";
}

class OpeningHoldsThePlayer : public ::testing::TestWithParam<OpeningWalk> {};

TEST_P(OpeningHoldsThePlayer, NoHitAndNoDeathUntilTheHandBack) {
  const OpeningWalk& walk = GetParam();
  ScratchDir dir{"zr_opening"};
  const std::string t = std::to_string(walk.play_at);
  const std::string input = R"([{"t":)" + t + R"(,"click":"Level/Canvas/PanelBoost/Panel/ButtonPlay"},{"t":)" + t +
                            R"(,"key":"D","down":true}])";
  const nlohmann::json dump =
      RunForDump(dir, {"--headless", "--desktop", "--scene", walk.scene, "--seed", std::to_string(walk.seed),
                       "--seconds", "60", "--input", dir.Write("input.json", input)});
  ASSERT_TRUE(dump.is_object());

  // The opening's lines are green and said by its cast; its last one comes at the hand-back.
  int lines = 0;
  double last_line = 0.0;
  for (const auto& e : dump["events"]) {
    if (e["name"] != "Monolog") continue;
    const auto& line = e["arguments"][0];
    const std::string speaker = line["speaker"];
    if (speaker.rfind(walk.stage, 0) != 0 || line["color"] != nlohmann::json::array({0.0, 1.0, 0.0, 1.0})) continue;
    ++lines;
    last_line = e["game_time"];
  }
  ASSERT_EQ(lines, walk.lines) << "the whole opening played";
  for (const auto& e : dump["events"]) {
    if (e["game_time"].get<double>() > last_line) break;
    EXPECT_NE(e["name"], "TxR") << "the held player was hit at " << e["game_time"];
    EXPECT_NE(e["name"], "DestroyPlayer") << "the held player died at " << e["game_time"];
    // Nobody fights in the opening: the one death it deals is the story's, without a number.
    EXPECT_NE(e["name"], "TxN") << "a damage number at " << e["game_time"];
  }
}

std::vector<OpeningWalk> Walks() {
  std::vector<OpeningWalk> walks;
  for (int seed : {1, 2}) {
    for (int i = 0; i < 10; ++i) walks.push_back({"level_1", "OpeningStage/", 10, seed, 7.5 + i * 7.5 / 9.0});
    for (double play_at : {7.5, 11.0, 15.0}) walks.push_back({"level_2", "Opening/", 6, seed, play_at});
  }
  return walks;
}

INSTANTIATE_TEST_SUITE_P(PlayPressedLateOrEarly, OpeningHoldsThePlayer, ::testing::ValuesIn(Walks()),
                         [](const ::testing::TestParamInfo<OpeningWalk>& info) {
                           return std::string(info.param.scene) + "_seed" + std::to_string(info.param.seed) + "_at" +
                                  std::to_string(static_cast<int>(info.param.play_at * 10));
                         });

}  // namespace
}  // namespace zr
