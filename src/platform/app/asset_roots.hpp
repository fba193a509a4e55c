#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zr {

// Where the game's data lies, found from the binary's own place so that the working
// folder never matters: the folders Resources searches, in order.
struct AssetRoots {
  std::vector<std::string> roots;

  // For a binary in `binary_dir`: an installed game's data (share/zedrush beside bin),
  // or, for a binary in its build tree, the source tree's assets and the build's
  // generated ones. A non-empty `override_dir` (--assets) comes before them and must be
  // a folder; what it lacks is still found in the game's own data. None, with the reason
  // in `error`, when nothing is found.
  static std::optional<AssetRoots> Find(const std::filesystem::path& binary_dir, const std::string& override_dir,
                                        std::string& error);

  // The folder of the running binary (symbolic links resolved); empty if unknown.
  static std::filesystem::path BinaryDir();
};

}  // namespace zr
