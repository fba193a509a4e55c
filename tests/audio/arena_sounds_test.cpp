// What a player hears in the test arena, from the real program's dump.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/data/json_file.hpp"
#include "../run_zedrush.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

TEST(ArenaSounds, HoldingFirePlaysGunShotsOverTheLevelMusic) {
  const fs::path dir = fs::temp_directory_path() / ("zr_arena_sounds_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "input.json") << R"([{"t":0.1,"mouse":{"x":832,"y":480}},
                                           {"t":0.5,"key":"LeftControl","down":true}])";
  ASSERT_EQ(RunZedrush({"--headless", "--scene", "arena", "--desktop", "--seconds", "2.5", "--data-dir",
                        (dir / "data").string(), "--input", (dir / "input.json").string(), "--dump",
                        (dir / "dump.json").string(), "--seed", "3"}),
            0);
  const nlohmann::json dump = nlohmann::json::parse(*ReadTextFile((dir / "dump.json").string()));
  fs::remove_all(dir);
  int shots = 0;
  int music = 0;
  int hits = 0;
  for (const auto& s : dump["sounds"]) {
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

}  // namespace
}  // namespace zr
