#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace zr {
namespace {

// Each engine folder stands on the ones of a lower level only, so none of them can
// reach up into what is built on it; folders of one level do not use each other.
const std::map<std::string, int> kEngineLevels = {
    {"core", 0},     {"data", 1}, {"audio", 2}, {"physics", 2}, {"render", 2}, {"scripting", 2},
    {"services", 2}, {"anim", 3}, {"input", 3}, {"nav", 3},     {"ui", 4},     {"app", 5},
};

// The folder under src/platform that an include or a file belongs to, if any.
std::string EngineFolder(const std::string& path) {
  static const std::regex folder(R"(^platform/([^/]+)/)");
  std::smatch m;
  return std::regex_search(path, m, folder) ? m[1].str() : "";
}

// The engine layer stands on its libraries only: a game header included from
// src/platform would make the engine depend on the game it runs.
TEST(LayeringTest, EachEngineFolderIncludesOnlyLowerOnesAndNoGameHeader) {
  const std::filesystem::path src = std::filesystem::path(ZR_ASSET_DIR).parent_path() / "src";
  const std::regex project_include(R"(^\s*#\s*include\s+"([^"]+)\")");
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src / "platform")) {
    const auto ext = entry.path().extension();
    if (ext != ".hpp" && ext != ".cpp") continue;
    ++files;
    const std::string file = std::filesystem::relative(entry.path(), src).generic_string();
    const std::string from = EngineFolder(file);
    ASSERT_TRUE(kEngineLevels.contains(from)) << file << " is in an engine folder that has no level yet";
    std::ifstream in(entry.path());
    int line_number = 0;
    for (std::string line; std::getline(in, line);) {
      ++line_number;
      std::smatch m;
      if (!std::regex_search(line, m, project_include)) continue;
      const std::string included = m[1].str();
      const std::string to = EngineFolder(included);
      const auto level = kEngineLevels.find(to);
      if (level == kEngineLevels.end()) {
        ADD_FAILURE() << file << ":" << line_number << " includes \"" << included
                      << "\", which is not an engine header";
      } else if (to != from && level->second >= kEngineLevels.at(from)) {
        ADD_FAILURE() << file << ":" << line_number << " includes \"" << included << "\": " << from
                      << " may only use engine folders below it";
      }
    }
  }
  EXPECT_GT(files, 0) << "no engine sources found under " << src / "platform";
}

}  // namespace
}  // namespace zr
