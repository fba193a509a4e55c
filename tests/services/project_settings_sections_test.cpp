/*
 * Checks what the readers of ProjectSettings.json do when one value in it is missing, out of range
 * or of the wrong shape. Each case edits a copy of the shipped JSON, writes it to a scratch folder
 * that stands first among the resource roots and reloads the settings. The section readers then
 * run, and the captured log and the values they answer are compared with the case. The roots and
 * the loaded settings outlive a test, so the fixture puts both back after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"
#include "platform/core/log.hpp"
#include "platform/data/json_file.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/resources.hpp"
#include "platform/input/input_settings.hpp"
#include "platform/render/font_cache.hpp"
#include "services/advert_settings.hpp"
#include "ui/menu/game_links.hpp"

namespace zr {
namespace {

// The shipped settings file with one value changed, read from a folder ahead of the
// others.
class ProjectSettingsSectionsTest : public ::testing::Test {
 protected:
  // Rebuilds the whole root list so that the scratch folder comes first and the file LoadWith
  // writes there is found before the shipped one.
  void SetUp() override {
    m_roots = Resources::Roots();
    Resources::ClearRoots();
    Resources::AddRoot(m_dir.Path().string());
    for (const std::string& root : m_roots) Resources::AddRoot(root);
    // Read by its full path and not through the roots, so the starting point is the shipped file
    // whatever the roots hold.
    m_shipped = ReadJsonFile(std::string(ZR_ASSET_DIR) + "/ProjectSettings.json").value();
  }
  // The roots go back before the reload: the scratch folder still exists at this point, and a load
  // that searched it first would find the changed file again.
  void TearDown() override {
    Resources::ClearRoots();
    for (const std::string& root : m_roots) Resources::AddRoot(root);
    ProjectSettings::Load();
  }

  // Loads the shipped file with the value at `pointer` replaced (or removed when
  // `value` is discarded).
  void LoadWith(const std::string& pointer, const nlohmann::json& value) {
    // A copy, so a case starts from the shipped values and not from the change made by the case
    // before.
    nlohmann::json settings = m_shipped;
    const nlohmann::json::json_pointer at(pointer);
    if (value.is_discarded()) {
      // The member is erased by name from its parent: for "/links" the parent is the root and the
      // name is "links". Erasing by name works on objects only, so an array element cannot be
      // removed this way.
      settings[at.parent_pointer()].erase(at.back());
    } else {
      settings[at] = value;
    }
    m_dir.Write("ProjectSettings.json", settings.dump());
    ProjectSettings::Load();
  }

  ScratchDir m_dir{"zr_settings"};
  std::vector<std::string> m_roots;
  nlohmann::json m_shipped;
};

// Every reader of the file once.
void ReadEverySection() {
  // The answers are dropped, as these calls are made for the messages they log.
  AdvertSettings::FromProject();
  GameLinks::Address(GameLinks::STORE_PAGE);
  FontCache::DefaultFontFile();
  InputSettings::FromProject();
}

// Searches by name, so a case need not know at which index the other axes stand once an entry is
// bad.
bool HasAxis(const std::string& name) {
  for (const InputSettings::Axis& axis : InputSettings::FromProject().axes) {
    if (axis.name == name) return true;
  }
  return false;
}

TEST_F(ProjectSettingsSectionsTest, AWrongShapeIsAnErrorAtItsPathAndTheDefaultHolds) {
  struct Case {
    const char* pointer;
    nlohmann::json value;
    const char* error;            // what the log says, after the file name
    std::function<bool()> holds;  // the default that replaced it, and a neighbour still read
  };
  // A discarded value marks removal, which leaves null free to serve as an ordinary replacement.
  const nlohmann::json kMissing = nlohmann::json::value_t::discarded;
  // A braced value such as {true} builds a JSON array of one element, which is the wrong shape
  // where a single value is expected.
  const std::vector<Case> cases = {
      {"/adverts/primary_unit_id", 5, "/adverts/primary_unit_id: expected a string",
       [] {
         // The second half shows that a bad value costs only itself: its neighbour in the same
         // section is still read.
         return AdvertSettings::FromProject().primary_unit_id.empty() &&
                AdvertSettings::FromProject().secondary_unit_id == "zedrush-rewarded-secondary";
       }},
      {"/adverts/secondary_unit_id",
       {"zedrush"},
       "/adverts/secondary_unit_id: expected a string",
       [] { return AdvertSettings::FromProject().secondary_unit_id.empty(); }},
      {"/adverts/local_primary_loaded",
       {true},
       "/adverts/local_primary_loaded: expected true or false",
       [] { return AdvertSettings::FromProject().local_primary_loaded; }},
      {"/adverts/consent_test_device", 7, "/adverts/consent_test_device: expected a string",
       [] { return AdvertSettings::FromProject().consent_test_device.empty(); }},
      {"/adverts/local_video_seconds", -3,
       "/adverts/local_video_seconds: the value -3 is outside 0 to 600; limited to 0",
       [] { return AdvertSettings::FromProject().local_video_seconds == 0.0f; }},
      {"/adverts", nlohmann::json::array(), "/adverts: expected an object",
       [] { return AdvertSettings::FromProject().local_video_seconds == 5.0f; }},
      {"/links/store_page", 42, "/links/store_page: expected a string",
       [] {
         return GameLinks::Address(GameLinks::STORE_PAGE).empty() &&
                GameLinks::Address(GameLinks::VK) == "https://vk.com/zedrushgame";
       }},
      {"/links", kMissing, "/links: missing section; the defaults hold",
       [] { return GameLinks::Address(GameLinks::STORE_PAGE).empty(); }},
      {"/ui/font",
       {"Fonts/DejaVuSans"},
       "/ui/font: expected a string",
       [] { return FontCache::DefaultFontFile() == FontCache::kSystemFont; }},
      {"/axes/axes/0", 3, "/axes/axes/0: expected an object",
       [] { return !HasAxis("Horizontal") && HasAxis("Vertical"); }},
      {"/axes/axes/1/gamepad/player", 7, "/axes/axes/1/gamepad/player: the value 7 is outside 1 to 2; limited to 2",
       [] { return InputSettings::FromProject().axes[1].gamepad_player == 2; }},
      {"/axes/buttons/0/keys/0", "NoSuchKey", "/axes/buttons/0/keys/0: unknown key \"NoSuchKey\"",
       [] { return InputSettings::FromProject().buttons.at(0).keys.empty(); }},
      {"/layers", 5, "/layers: expected a list of at most 32 names",
       [] { return ProjectSettings::NameToLayer("Player") == -1 && ProjectSettings::NameToLayer("Default") == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    // Opened before the load, so messages from the load are counted as well as those from the
    // readers.
    LogCapture log;
    LoadWith(c.pointer, c.value);
    ReadEverySection();
    ReadEverySection();
    // Said once per load, however often the section is read.
    EXPECT_EQ(log.Count(std::string("ProjectSettings.json: ") + c.error), 1);
    // Comes after the count, so the reads it makes cannot change the number checked above.
    EXPECT_TRUE(c.holds());
  }
}

TEST_F(ProjectSettingsSectionsTest, TheShippedFileReadsWithoutAWord) {
  LogCapture log;
  // Writes the font back unchanged, so the shipped content takes the same way through the scratch
  // folder as the broken files do.
  LoadWith("/ui/font", m_shipped["ui"]["font"]);
  ReadEverySection();
  // Counting the bare file name catches a message about any section.
  EXPECT_EQ(log.Count("ProjectSettings.json"), 0);
  EXPECT_EQ(AdvertSettings::FromProject().primary_unit_id, "zedrush-rewarded-primary");
  EXPECT_EQ(InputSettings::FromProject().axes.size(), 4u);
  EXPECT_EQ(InputSettings::FromProject().gamepad_keys.size(), 12u);
}

}  // namespace
}  // namespace zr
