// Holding fire in the test arena, played by the real program.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"

namespace zr {
namespace {

TEST(ArenaFire, HoldingFireSpendsEnergyOnPooledBulletsThatHitTheDummyInTheOpen) {
  const ScratchDir dir("zr_arena_fire");
  // The mouse on the open dummy's chest, then the fire key held.
  const std::string input = R"([{"t":0.1,"mouse":{"x":832,"y":480}},
                                {"t":0.5,"key":"LeftControl","down":true}])";
  nlohmann::json dump = RunForDump(dir, {"--headless", "--scene", "arena", "--desktop", "--seconds", "2.5", "--input",
                                         dir.Write("input.json", input), "--seed", "3"});
  ASSERT_TRUE(dump.is_object());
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
