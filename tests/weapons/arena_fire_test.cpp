// Holding fire in the test arena, played by the real program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/data/json_file.hpp"
#include "../run_zedrush.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

TEST(ArenaFire, HoldingFireSpendsEnergyOnPooledBulletsThatHitTheDummyInTheOpen) {
  const fs::path dir = fs::temp_directory_path() / ("zr_arena_fire_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The mouse on the open dummy's chest, then the fire key held.
  std::ofstream(dir / "input.json") << R"([{"t":0.1,"mouse":{"x":832,"y":480}},
                                           {"t":0.5,"key":"LeftControl","down":true}])";
  ASSERT_EQ(RunZedrush({"--headless", "--scene", "arena", "--desktop", "--seconds", "2.5", "--data-dir",
                        (dir / "data").string(), "--input", (dir / "input.json").string(), "--dump",
                        (dir / "dump.json").string(), "--seed", "3"}),
            0);
  const nlohmann::json dump = nlohmann::json::parse(*ReadTextFile((dir / "dump.json").string()));
  fs::remove_all(dir);
  int bullets = 0;
  const nlohmann::json* dummy = nullptr;
  const nlohmann::json* player = nullptr;
  for (const auto& o : dump["objects"]) {
    if (o["path"] == "Bullet") ++bullets;
    if (o["path"] == "Targets/DummyOpen") dummy = &o;
    if (o["path"] == "VUZAV") player = &o;
  }
  ASSERT_NE(dummy, nullptr);
  ASSERT_NE(player, nullptr);
  // Two seconds of a 0.1 s gun is twenty shots; the pool reuses spent bullets, so fewer exist.
  EXPECT_GT(bullets, 0);
  EXPECT_LT(bullets, 20);
  EXPECT_GT((*dummy)["components"]["TrainingDummy"]["m_hits"].get<int>(), 3);
  EXPECT_LT((*player)["components"]["PlayerStat"]["m_charge"]["m_curr_value"].get<float>(), 100.0f);
}

}  // namespace
}  // namespace zr
