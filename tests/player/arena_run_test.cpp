#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"

namespace zr {
namespace {

// The test arena played by the real program: scripted input in, the state dump out.
class ArenaRunTest : public ::testing::Test {
 protected:
  // Player one's body position after `seconds` of the arena under this scheme and input.
  nlohmann::json Run(const std::string& scheme, const std::string& input, double seconds) {
    nlohmann::json dump = RunForDump(dir, {"--headless", "--scene", "arena", scheme, "--seconds",
                                           std::to_string(seconds), "--input", dir.Write("input.json", input),
                                           "--seed", "3"});
    for (const auto& o : dump["objects"]) {
      if (o["path"] == "VUZAV") return o;
    }
    return nullptr;
  }

  ScratchDir dir{"zr_arena"};
};

constexpr float kStartX = -8.0f;

TEST_F(ArenaRunTest, OnTheDesktopHoldingDWalksRight) {
  const nlohmann::json body = Run("--desktop", R"([{"t":0.2,"key":"D","down":true}])", 1.5);
  ASSERT_FALSE(body.is_null());
  EXPECT_GT(body["position"][0].get<float>(), kStartX + 3.0f);
  EXPECT_NEAR(body["position"][1].get<float>(), 0.0f, 0.05f);
}

TEST_F(ArenaRunTest, StandingStillWithoutInput) {
  const nlohmann::json body = Run("--desktop", "[]", 1.0);
  ASSERT_FALSE(body.is_null());
  EXPECT_NEAR(body["position"][0].get<float>(), kStartX, 1e-3f);
}

TEST_F(ArenaRunTest, OnATouchScreenAStickOnTheLeftHalfWalksRight) {
  // Window pixels, y down: a thumb lands at the lower left and slides right.
  const nlohmann::json body = Run("--touch", R"([
    {"t":0.2,"touch":{"id":0,"phase":"began","x":200,"y":500}},
    {"t":0.4,"touch":{"id":0,"phase":"moved","x":320,"y":500}}])",
                                  1.5);
  ASSERT_FALSE(body.is_null());
  EXPECT_GT(body["position"][0].get<float>(), kStartX + 3.0f);
  EXPECT_EQ(body["components"]["PlayerController"]["m_direction_x"], 1.0);
}

TEST_F(ArenaRunTest, OnATouchScreenTheKeyboardDoesNotMoveThePlayer) {
  const nlohmann::json body = Run("--touch", R"([{"t":0.2,"key":"D","down":true}])", 1.0);
  ASSERT_FALSE(body.is_null());
  EXPECT_NEAR(body["position"][0].get<float>(), kStartX, 1e-3f);
}

}  // namespace
}  // namespace zr
