#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"

namespace zr {
namespace {

// The test arena played by the real program: scripted input in, the state dump out.
class ArenaRunTest : public ::testing::Test {
 protected:
  // The dump after `seconds` of the arena under this scheme and input.
  nlohmann::json Play(const std::string& scheme, const std::string& input, double seconds) {
    return RunForDump(dir, {"--headless", "--scene", "arena", scheme, "--seconds", std::to_string(seconds), "--input",
                            dir.Write("input.json", input), "--seed", "3"});
  }

  static nlohmann::json Object(const nlohmann::json& dump, const std::string& path) {
    if (!dump.is_object()) return nullptr;
    for (const auto& o : dump["objects"]) {
      if (o["path"] == path) return o;
    }
    return nullptr;
  }

  // Player one's body after `seconds` of the arena under this scheme and input.
  nlohmann::json Run(const std::string& scheme, const std::string& input, double seconds) {
    return Object(Play(scheme, input, seconds), "VUZAV");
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

// The touch scheme keeps the keyboard: a desktop that chose it can still walk.
TEST_F(ArenaRunTest, InTheTouchSchemeTheKeyboardStillWalks) {
  const nlohmann::json body = Run("--touch", R"([{"t":0.2,"key":"D","down":true}])", 1.0);
  ASSERT_FALSE(body.is_null());
  EXPECT_GT(body["position"][0].get<float>(), kStartX + 0.5f);
}

TEST_F(ArenaRunTest, TheTouchControlsShowOnATouchScreenOnlyAndTheStickWhereTheThumbLands) {
  const nlohmann::json desktop = Play("--desktop", "[]", 0.5);
  for (const char* path : {"Canvas/HudPlayerOne/ButtonShoot", "Canvas/Stick"}) {
    ASSERT_FALSE(Object(desktop, path).is_null()) << path;
    EXPECT_FALSE(Object(desktop, path)["active_in_hierarchy"].get<bool>()) << path;
  }
  // Window pixels, y down: the thumb lands left of the middle, 220 pixels up from the bottom.
  const nlohmann::json touch = Play("--touch", R"([{"t":0.2,"touch":{"id":0,"phase":"began","x":200,"y":500}}])", 0.5);
  EXPECT_TRUE(Object(touch, "Canvas/HudPlayerOne/ButtonShoot")["active_in_hierarchy"].get<bool>());
  const nlohmann::json base = Object(touch, "Canvas/Stick/Base");
  ASSERT_FALSE(base.is_null());
  EXPECT_TRUE(base["active_in_hierarchy"].get<bool>());
  EXPECT_TRUE(Object(touch, "Canvas/Stick/Knob")["active_in_hierarchy"].get<bool>());
  // The arena camera shows 7.5 units either side of the middle, 48 pixels a unit.
  EXPECT_NEAR(base["position"][0].get<float>(), (200 - 640) / 48.0f, 0.05f);
  EXPECT_NEAR(base["position"][1].get<float>(), (220 - 360) / 48.0f, 0.05f);
}

}  // namespace
}  // namespace zr
