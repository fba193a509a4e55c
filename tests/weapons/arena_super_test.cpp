// Each character's super weapon in the test arena, played by the real program: fire held
// on the touch button, the full meter released by a tap, the effect read from the dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"
#include "player/hud/super_weapon_activate.hpp"
#include "super_weapon_cast.hpp"

namespace zr {
namespace {

constexpr const char* kReleaseButton = "Canvas/HudPlayerOne/SuperWeapon/ButtonSuperWeaponActivate";

nlohmann::json PlayArena(const std::string& character, double seconds) {
  const ScratchDir dir("zr_arena_super_" + character);
  // Fire held from the start; the meter starts full and is released at 1 s. Once the
  // meter may charge again the player walks a few steps into the arena, where an enemy
  // or the open dummy is always in sight, whatever became of the fight meanwhile.
  const std::string input = std::string(R"([{"t":0.1,"button":"Shoot","down":true},{"t":1.0,"click":")") +
                            kReleaseButton + R"("},)" +
                            R"({"t":11.1,"touch":{"id":0,"phase":"began","x":200,"y":500}},)" +
                            R"({"t":11.15,"touch":{"id":0,"phase":"moved","x":300,"y":530}},)" +
                            R"({"t":12.3,"touch":{"id":0,"phase":"ended","x":300,"y":530}}])";
  return RunForDump(dir, {"--headless", "--scene", "arena", "--touch", "--seconds", std::to_string(seconds), "--pref",
                          "CHARACTER_SELECTED=" + character, "--input", dir.Write("input.json", input), "--seed", "5"});
}

TEST(ArenaSuperWeapons, EveryCharacterReleasesItsOwnSuperWeaponAndTheMeterFillsAgainByFighting) {
  for (const super_test::CastMember& c : super_test::kCast) {
    SCOPED_TRACE(c.character);
    // Past the ten seconds in which a released meter does not charge, and some fighting after.
    const nlohmann::json dump = PlayArena(c.character, 16.0);
    ASSERT_TRUE(dump.is_object());

    double released_at = -1.0;
    int damage_after = 0;
    int healed = 0;
    std::vector<std::pair<double, float>> landed;
    for (const auto& e : dump["events"]) {
      if (e["name"] == "SuperWeaponActivate") {
        EXPECT_EQ(e["arguments"][0], 0) << "player one's slot";
        released_at = e["game_time"].get<double>();
      }
      if (released_at >= 0.0 && e["name"] == "Dmg") {
        ++damage_after;
        landed.emplace_back(e["game_time"].get<double>(), e["arguments"][0].get<float>());
      }
      if (e["name"] == "TxG") ++healed;
    }
    ASSERT_GE(released_at, 0.0) << "no release";
    EXPECT_GT(damage_after, 0);
    if (std::string(c.character) == "ZELTA") {
      EXPECT_EQ(healed, 1) << "the wave heals its owner";
    }

    // A pooled object is in the dump once the release has taken it from its pool; the
    // knives are always there and must be out and circling.
    const std::string knife = std::string(c.character) + "/SuperWeapon/Weapons/" + c.shows;
    bool spawned = false;
    const nlohmann::json* meter = nullptr;
    for (const auto& o : dump["objects"]) {
      if (o["path"] == c.shows || (o["path"] == knife && o["active"].get<bool>())) spawned = true;
      if (o["path"] == "Canvas/HudPlayerOne/SuperWeapon") meter = &o;
    }
    EXPECT_TRUE(spawned) << c.shows;
    ASSERT_NE(meter, nullptr);
    const auto& charge = (*meter)["components"]["SuperWeaponActivate"];
    const float curr = charge["m_curr_damage"].get<float>();
    const float full = charge["m_max_damage"].get<float>();
    // The meter holds exactly the damage landed once the lock was over (the frame in
    // which it ends may fall either side), none of what landed during it.
    float surely_after = 0.0f, maybe_after = 0.0f;
    for (const auto& [time, amount] : landed) {
      if (time > released_at + SuperWeaponActivate::kLockSeconds + 1.0 / 30.0) surely_after += amount;
      if (time > released_at + SuperWeaponActivate::kLockSeconds - 1.0 / 30.0) maybe_after += amount;
    }
    EXPECT_GT(surely_after, 0.0f) << "no fighting after the lock";
    EXPECT_GT(curr, 0.0f) << "fighting charged the meter again";
    EXPECT_GE(curr, std::min(surely_after, full) - 0.5f);
    EXPECT_LE(curr, std::min(maybe_after, full) + 0.5f);
    EXPECT_LT(curr, full);
  }
}

}  // namespace
}  // namespace zr
