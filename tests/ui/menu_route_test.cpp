// The game's way in, played by the runner as a player would tap it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"

namespace zr {
namespace {

nlohmann::json RunGame(std::vector<std::string> args) {
  // A named local, so the scratch directory object lives until the run has returned its dump.
  const ScratchDir dir("zr_menu_route");
  // Put in front, so option and value pairs from the caller stay together.
  args.insert(args.begin(), "--headless");
  return RunForDump(dir, args);
}

TEST(MenuRoute, AFreshStartWalksThroughTheMenuTheComicAndTheLoadoutIntoTheFirstLevel) {
  const nlohmann::json dump =
      RunGame({"--seconds", "17", "--input", std::string(ZR_FIXTURE_DIR) + "/menu_to_level_1_input.json"});
  // Stops here on a failed run, because indexing a const JSON value that is not an object throws.
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"], "level_1");
  const nlohmann::json& saved = dump["saved_state"];
  EXPECT_EQ(saved["GameStart"], 1);
  EXPECT_EQ(saved["SOUND_ON"], 1);
  EXPECT_EQ(saved["MUSIC_ON"], 1);
  EXPECT_TRUE(saved.contains("Languages"));
  for (const char* p : {"pl_1", "pl_2"}) {
    // The player prefix joins the key without a separator, as in "pl_1weapon_name_slot0".
    EXPECT_EQ(saved[std::string(p) + "weapon_name_slot0"], "MIP400") << p;
    EXPECT_EQ(saved[std::string(p) + "weapon_name_slot1"], "SPARK") << p;
    EXPECT_EQ(saved[std::string(p) + "weapon_name_slot2"], "Shotgun") << p;
  }
}

TEST(MenuRoute, ACharacterBoughtInTheLoadoutCostsItsPriceAndPlaysTheNextLevel) {
  const nlohmann::json dump = RunGame({"--scene", "SelectCharacter", "--pref", "MONEY=5000", "--seconds", "8",
                                       "--input", std::string(ZR_FIXTURE_DIR) + "/loadout_buy_input.json"});
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"], "level_1");
  // 5000 given at the start less a price of 1500 leaves 3500, so a second charge would show.
  EXPECT_EQ(dump["saved_state"]["MONEY"], 3500);
  EXPECT_EQ(dump["saved_state"]["CHARACTER_SELECTED"], "KVARD");
  bool created = false;
  // One match is enough; an empty object list leaves the flag false and fails the test.
  for (const auto& o : dump["objects"]) created = created || o["path"] == "KVARD";
  EXPECT_TRUE(created);
}

}  // namespace
}  // namespace zr
