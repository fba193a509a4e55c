#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace zr {
namespace {

// The engine layer stands on its libraries only: a game header included from
// src/platform would make the engine depend on the game it runs.
TEST(LayeringTest, TheEngineLayerIncludesNoGameHeader) {
  const std::filesystem::path platform = std::filesystem::path(ZR_ASSET_DIR).parent_path() / "src" / "platform";
  const std::regex project_include(R"(^\s*#\s*include\s+"([^"]+)\")");
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(platform)) {
    const auto ext = entry.path().extension();
    if (ext != ".hpp" && ext != ".cpp") continue;
    ++files;
    std::ifstream in(entry.path());
    int line_number = 0;
    for (std::string line; std::getline(in, line);) {
      ++line_number;
      std::smatch m;
      if (std::regex_search(line, m, project_include)) {
        EXPECT_TRUE(m[1].str().starts_with("platform/"))
            << entry.path().string() << ":" << line_number << " includes \"" << m[1] << "\"";
      }
    }
  }
  EXPECT_GT(files, 0) << "no engine sources found under " << platform;
}

}  // namespace
}  // namespace zr
