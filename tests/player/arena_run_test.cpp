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

// The test arena played by the real program: scripted input in, the state dump out.
class ArenaRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zr_arena_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Player one's body position after `seconds` of the arena under this scheme and input.
  nlohmann::json Run(const std::string& scheme, const std::string& input, double seconds) {
    std::ofstream(dir / "input.json") << input;
    const int rc = RunZedrush({"--headless", "--scene", "arena", scheme, "--seconds", std::to_string(seconds),
                               "--data-dir", (dir / "data").string(), "--input", (dir / "input.json").string(),
                               "--dump", (dir / "dump.json").string(), "--seed", "3"});
    EXPECT_EQ(rc, 0);
    const auto text = ReadTextFile((dir / "dump.json").string());
    if (!text) return nullptr;
    const nlohmann::json dump = nlohmann::json::parse(*text);
    for (const auto& o : dump["objects"]) {
      if (o["path"] == "VUZAV") return o;
    }
    return nullptr;
  }

  fs::path dir;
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
