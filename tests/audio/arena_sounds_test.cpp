// What a player hears in the test arena, from the real program's dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"

namespace zr {
namespace {

// The sounds started in `seconds` of the arena under this input.
nlohmann::json ArenaSoundsFor(const std::string& input, double seconds) {
  const ScratchDir dir("zr_arena_sounds");
  const nlohmann::json dump =
      RunForDump(dir, {"--headless", "--scene", "arena", "--desktop", "--seconds", std::to_string(seconds), "--input",
                       dir.Write("input.json", input), "--seed", "3"});
  return dump.contains("sounds") ? dump["sounds"] : nlohmann::json::array();
}

TEST(ArenaSounds, HoldingFirePlaysGunShotsOverTheLevelMusic) {
  const nlohmann::json sounds = ArenaSoundsFor(R"([{"t":0.1,"mouse":{"x":832,"y":480}},
                                                  {"t":0.5,"key":"LeftControl","down":true}])",
                                               2.5);
  int shots = 0;
  int music = 0;
  int hits = 0;
  for (const auto& s : sounds) {
    const std::string clip = s["clip"];
    if (clip.rfind("shot_", 0) == 0) {
      ++shots;
      // Gun shots overlap on their source at a pitch of 0.5 to 1.
      EXPECT_TRUE(s["one_shot"].get<bool>());
      EXPECT_GE(s["pitch"].get<float>(), 0.5f);
      EXPECT_LE(s["pitch"].get<float>(), 1.0f);
      EXPECT_GE(s["time"].get<double>(), 0.5);
    }
    if (clip == "music_level_a") ++music;
    if (clip == "hit_body" || clip == "hit_wall") ++hits;
    EXPECT_FALSE(s["muted"].get<bool>()) << clip;
  }
  // Two seconds of a 0.1 s gun.
  EXPECT_GT(shots, 10);
  EXPECT_LE(shots, 21);
  EXPECT_GT(hits, 0);
  EXPECT_EQ(music, 1);
}

TEST(ArenaSounds, RunningPlaysSoftFootstepsThatFinishBeforeTheNext) {
  const nlohmann::json sounds = ArenaSoundsFor(R"([{"t":0.2,"key":"D","down":true}])", 1.5);
  std::vector<double> starts;
  for (const auto& s : sounds) {
    if (s["clip"] != "step3") continue;
    starts.push_back(s["time"].get<double>());
    EXPECT_FALSE(s["one_shot"].get<bool>());
    EXPECT_FLOAT_EQ(s["volume"].get<float>(), 0.1f);
    EXPECT_GE(s["pitch"].get<float>(), 0.8f);
    EXPECT_LE(s["pitch"].get<float>(), 1.0f);
  }
  ASSERT_GE(starts.size(), 2u);
  EXPECT_GE(starts.front(), 0.2);
  // A step is not restarted while it sounds, so steps are several frames apart.
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_GT(starts[i] - starts[i - 1], 3.0 / 60.0);
}

}  // namespace
}  // namespace zr
