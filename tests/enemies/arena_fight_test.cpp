#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"

namespace zr {
namespace {

// The arena played by the real program: the walker placed in front of the player.
class ArenaFightTest : public ::testing::Test {
 protected:
  // The dump after `seconds` of the arena under this input; objects by path.
  nlohmann::json Run(const std::string& input, double seconds) {
    nlohmann::json dump =
        RunForDump(dir, {"--headless", "--scene", "arena", "--desktop", "--seconds", std::to_string(seconds), "--input",
                         dir.Write("input.json", input), "--seed", "3"});
    nlohmann::json by_path = nlohmann::json::object();
    for (const auto& o : dump["objects"]) by_path[o["path"].get<std::string>()] = o;
    return by_path;
  }

  ScratchDir dir{"zr_fight"};
};

constexpr const char* kWalker = "Goal/Enemy/WalkerFront";

TEST_F(ArenaFightTest, TheWalkerNoticesThePlayerAndGoesRoundTheCrate) {
  const nlohmann::json objects = Run("[]", 5.0);
  ASSERT_TRUE(objects.contains(kWalker));
  const nlohmann::json& walker = objects[kWalker];
  EXPECT_EQ(walker["components"]["AIZombie"]["m_state_ai"], 1);  // attacking
  // The crate spans x -7..-6, y -1.6..-0.8: the walker passes below it, not through.
  const float x = walker["position"][0].get<float>();
  const float y = walker["position"][1].get<float>();
  EXPECT_LT(x, -5.5f);
  EXPECT_LT(y, -1.6f);
}

TEST_F(ArenaFightTest, ThePlayerTakesHitsKillsTheWalkerAndPicksUpItsCoins) {
  // Aim at the walker as it arrives, hold fire, then step down onto the coins.
  const nlohmann::json objects = Run(R"([{"t":6.6,"mouse":{"x":275,"y":372}},
                                         {"t":6.8,"key":"LeftControl","down":true},
                                         {"t":8.6,"key":"LeftControl","down":false},
                                         {"t":8.7,"key":"S","down":true},{"t":9.3,"key":"S","down":false}])",
                                     10.5);
  ASSERT_TRUE(objects.contains("VUZAV"));
  const float health = objects["VUZAV"]["components"]["PlayerStat"]["m_health"]["m_curr_value"].get<float>();
  EXPECT_LT(health, 50.0f);  // bitten
  EXPECT_GT(health, 0.0f);   // and won
  // Dead enemies leave the level goal's container.
  EXPECT_FALSE(objects.contains(kWalker));
  const int money = objects["LevelUI"]["components"]["ManagerMoney"]["m_money"].get<int>();
  EXPECT_GT(money, 0);
  EXPECT_EQ(objects["LevelUI/Panel/TextMoney"]["components"]["Text"]["m_text"], std::to_string(money));
  // Leaving the scene stores the level's money.
  EXPECT_EQ(dir.ReadJson("data/saved_state.json")["MONEY"], money);
}

}  // namespace
}  // namespace zr
