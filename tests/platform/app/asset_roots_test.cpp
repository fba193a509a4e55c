/*
 * Checks where the game looks for its data, first through AssetRoots::Find on made-up folder
 * layouts and then through the real binary's command line. Each test that needs files works in its
 * own scratch folder and compares the ordered list of roots, the error text or the exit code. The
 * last test walks the shipped assets themselves and checks their names.
 */
#include "platform/app/asset_roots.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../support/program_run.hpp"

namespace zr {
namespace {

namespace fs = std::filesystem;

// Where each layout puts the binary and its data, and which roots the game must search.
TEST(AssetRoots, TheDataIsFoundFromTheBinarysPlaceInEveryLayout) {
  ScratchDir dir("asset_roots");
  // The installed layout is a folder holding ProjectSettings.json; the content does not matter
  // here, so an empty object will do.
  const auto make_data = [](const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "ProjectSettings.json") << "{}";
  };
  const fs::path prefix_bin = dir / "prefix/bin";
  // The relative path is normalised because the roots are compared as strings: "a/bin/../share"
  // and "a/share" would differ.
  const fs::path installed = (prefix_bin / ZR_INSTALLED_DATA_FROM_BINARY).lexically_normal();
  make_data(installed);
  const fs::path build = dir / "build";
  // The generated-assets folder beside the binary is what sets the build tree apart from the lone
  // folder, where nothing is found.
  fs::create_directories(build / "generated-assets");
  const fs::path mod = dir / "mod";
  fs::create_directories(mod);
  const fs::path lone = dir / "lone";
  fs::create_directories(lone);

  struct Case {
    std::string what;
    fs::path binary_dir;
    std::string override_dir;
    std::vector<std::string> roots;
  };
  // The order counts, as the vectors are compared whole: the --assets folder comes before the data
  // found from the binary and adds to it rather than replacing it.
  const std::vector<Case> cases = {
      {"installed", prefix_bin, "", {installed.string()}},
      {"build tree", build, "", {ZR_ASSET_DIR, (build / "generated-assets").string()}},
      {"--assets before the installed data", prefix_bin, mod.string(), {mod.string(), installed.string()}},
      {"--assets before the build tree",
       build,
       mod.string(),
       {mod.string(), ZR_ASSET_DIR, (build / "generated-assets").string()}},
      {"--assets alone", lone, mod.string(), {mod.string()}},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto found = AssetRoots::Find(c.binary_dir, c.override_dir, error);
    ASSERT_TRUE(found) << c.what << ": " << error;
    EXPECT_EQ(found->roots, c.roots) << c.what;
  }

  std::string error;
  // With nothing to find, the error has to name both the flag that helps and the normalised place
  // that was searched.
  EXPECT_FALSE(AssetRoots::Find(lone, "", error));
  EXPECT_NE(error.find("--assets"), std::string::npos) << error;
  EXPECT_NE(error.find((lone / ZR_INSTALLED_DATA_FROM_BINARY).lexically_normal().string()), std::string::npos) << error;
  // A bad --assets folder is an error even though the installed data beside this binary would have
  // been found.
  EXPECT_FALSE(AssetRoots::Find(prefix_bin, (dir / "missing").string(), error));
  EXPECT_NE(error.find("is not a folder"), std::string::npos) << error;
}

TEST(AssetRoots, TheCommandLineReportsTheVersionAndRefusesAMissingDataFolder) {
  ScratchDir dir("asset_roots_cli");
  // The third argument receives the error output and the fourth the standard output, so the
  // version is read from version.txt.
  ASSERT_EQ(RunProgram(ZR_BINARY, {"--version"}, "/dev/null", (dir / "version.txt").string()), 0);
  std::ifstream version(dir / "version.txt");
  std::string line;
  std::getline(version, line);
  EXPECT_EQ(line, std::string("zedrush ") + ZR_VERSION);

  ASSERT_EQ(RunProgram(ZR_BINARY, {"--help"}, "/dev/null", (dir / "help.txt").string()), 0);
  std::ifstream help_file(dir / "help.txt");
  const std::string help((std::istreambuf_iterator<char>(help_file)), std::istreambuf_iterator<char>());
  for (const char* flag : {"--assets", "--version", "--data-dir", "--headless"}) {
    EXPECT_NE(help.find(flag), std::string::npos) << flag << " is missing from --help";
  }

  EXPECT_EQ(RunProgram(ZR_BINARY,
                       {"--headless", "--frames", "1", "--assets", (dir / "nowhere").string(), "--data-dir",
                        (dir / "data").string()},
                       (dir / "err.txt").string()),
            2);
}

// Files the install copies keep plain names: no spaces, brackets or letters a shell or a
// package tool would trip over.
TEST(AssetRoots, EveryShippedAssetHasAPlainFileName) {
  // The walk yields folders as well as files, so folder names are held to the same characters. A
  // name like "big gun.png" fails at index 3, the space.
  for (const auto& entry : fs::recursive_directory_iterator(ZR_ASSET_DIR)) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-"),
              std::string::npos)
        << entry.path();
  }
}

}  // namespace
}  // namespace zr
