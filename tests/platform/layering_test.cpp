#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace zr {
namespace {

// Each engine folder stands on the ones of a lower level only, so none of them can
// reach up into what is built on it; folders of one level do not use each other.
const std::map<std::string, int> kEngineLevels = {
    {"core", 0},     {"data", 1}, {"audio", 2}, {"physics", 2}, {"render", 2}, {"scripting", 2},
    {"services", 2}, {"anim", 3}, {"input", 3}, {"nav", 3},     {"ui", 4},     {"app", 5},
};

// The game's folders stand in floors the same way, all of them on the engine
// (docs/architecture.md gives the reason for each floor).
const std::map<std::string, int> kGameFloors = {
    {"foundations", 0}, {"audio", 1},   {"localisation", 1}, {"services", 1}, {"shared", 2},   {"player", 3},
    {"weapons", 4},     {"enemies", 5}, {"ui", 6},           {"level", 7},    {"autoplay", 8},
};

std::filesystem::path SourceRoot() { return std::filesystem::path(ZR_ASSET_DIR).parent_path() / "src"; }

// The first folder of a path relative to src ("" for a file directly in src).
std::string GameFolder(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The folder under src/platform that an include or a file belongs to, if any.
std::string EngineFolder(const std::string& path) {
  static const std::regex folder(R"(^platform/([^/]+)/)");
  std::smatch m;
  return std::regex_search(path, m, folder) ? m[1].str() : "";
}

// Calls `visit` with every source file under `root`/`dir` (relative to root) and returns
// the number of files seen.
int ForEachSource(const std::filesystem::path& root, const std::string& dir,
                  const std::function<void(const std::string&, const std::filesystem::path&)>& visit) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
    const auto ext = entry.path().extension();
    if (ext != ".hpp" && ext != ".cpp") continue;
    ++files;
    visit(std::filesystem::relative(entry.path(), root).generic_string(), entry.path());
  }
  return files;
}

// Calls `visit` with the line number and target of every project include ("...") in a file.
void ForEachInclude(const std::filesystem::path& file, const std::function<void(int, const std::string&)>& visit) {
  static const std::regex project_include(R"(^\s*#\s*include\s+"([^"]+)\")");
  std::ifstream in(file);
  int line_number = 0;
  for (std::string line; std::getline(in, line);) {
    ++line_number;
    std::smatch m;
    if (std::regex_search(line, m, project_include)) visit(line_number, m[1].str());
  }
}

// Every include of a game file under `root` (a src folder) that does not stand on a lower
// floor or on the engine, as "file:line includes "target": why"; `files` counts the sources.
std::vector<std::string> GameFloorViolations(const std::filesystem::path& root, int& files) {
  std::vector<std::string> violations;
  files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root)) {
    const std::string from = entry.path().filename().string();
    if (!entry.is_directory() || from == "platform") continue;
    const auto floor = kGameFloors.find(from);
    if (floor == kGameFloors.end()) {
      violations.push_back("src/" + from + " is a game folder that has no floor yet");
      continue;
    }
    files += ForEachSource(root, from, [&](const std::string& file, const std::filesystem::path& path) {
      ForEachInclude(path, [&](int line_number, const std::string& included) {
        const std::string to = GameFolder(included);
        if (to == from || to == "platform") return;
        const std::string where = file + ":" + std::to_string(line_number) + " includes \"" + included + "\"";
        const auto target = kGameFloors.find(to);
        if (target == kGameFloors.end()) {
          violations.push_back(where + ", which is in no game folder");
        } else if (target->second >= floor->second) {
          violations.push_back(where + ": " + from + " may only use the game folders on floors below it");
        }
      });
    });
  }
  return violations;
}

// The engine layer stands on its libraries only: a game header included from
// src/platform would make the engine depend on the game it runs.
TEST(LayeringTest, EachEngineFolderIncludesOnlyLowerOnesAndNoGameHeader) {
  const std::filesystem::path src = SourceRoot();
  const int files = ForEachSource(src, "platform", [](const std::string& file, const std::filesystem::path& path) {
    const std::string from = EngineFolder(file);
    ASSERT_TRUE(kEngineLevels.contains(from)) << file << " is in an engine folder that has no level yet";
    ForEachInclude(path, [&](int line_number, const std::string& included) {
      const std::string to = EngineFolder(included);
      const auto level = kEngineLevels.find(to);
      if (level == kEngineLevels.end()) {
        ADD_FAILURE() << file << ":" << line_number << " includes \"" << included
                      << "\", which is not an engine header";
      } else if (to != from && level->second >= kEngineLevels.at(from)) {
        ADD_FAILURE() << file << ":" << line_number << " includes \"" << included << "\": " << from
                      << " may only use engine folders below it";
      }
    });
  });
  EXPECT_GT(files, 0) << "no engine sources found under " << src / "platform";
}

TEST(LayeringTest, EachGameFolderIncludesOnlyLowerFloorsAndTheEngine) {
  int files = 0;
  for (const std::string& violation : GameFloorViolations(SourceRoot(), files)) ADD_FAILURE() << violation;
  EXPECT_GT(files, 0) << "no game sources found under " << SourceRoot();
}

// The check itself, on a small tree: an include that reaches up or sideways names the
// file, the line and the include; one down, within the folder or into the engine passes.
TEST(LayeringTest, GameFloorCheckNamesTheFileAndIncludeThatReachUp) {
  const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "layering_src";
  std::filesystem::remove_all(root);
  const auto write = [&](const std::string& file, const std::string& text) {
    std::filesystem::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  };
  write("player/hud/money_view.cpp",
        "#include \"player/hud/money_view.hpp\"\n#include \"shared/loot/manager_money.hpp\"\n"
        "#include \"platform/core/object.hpp\"\n  #  include \"level/flow/level_manager.hpp\"\n");
  write("audio/sound.cpp", "#include \"services/ads.hpp\"\n#include <vector>\n");
  write("enemies/horde.hpp",
        "#include \"weapons/gun.hpp\"\n#include \"autoplay/pilot.hpp\"\n#include \"tools/x.hpp\"\n");
  int files = 0;
  const std::vector<std::string> violations = GameFloorViolations(root, files);
  EXPECT_EQ(files, 3);
  const std::vector<std::string> expected = {
      "player/hud/money_view.cpp:4 includes \"level/flow/level_manager.hpp\": player may only use the game folders "
      "on floors below it",
      "audio/sound.cpp:1 includes \"services/ads.hpp\": audio may only use the game folders on floors below it",
      "enemies/horde.hpp:2 includes \"autoplay/pilot.hpp\": enemies may only use the game folders on floors below it",
      "enemies/horde.hpp:3 includes \"tools/x.hpp\", which is in no game folder",
  };
  for (const std::string& line : expected) {
    EXPECT_NE(std::find(violations.begin(), violations.end(), line), violations.end()) << "missing: " << line;
  }
  EXPECT_EQ(violations.size(), expected.size()) << testing::PrintToString(violations);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace zr
