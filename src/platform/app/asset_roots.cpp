/*
 * Builds the ordered list of data folders from an override, the installed folder relative to the
 * binary, or the source assets paired with the generated folder beside the binary. An installed
 * folder wins over the build tree, so the two are never listed together.
 */
#include "platform/app/asset_roots.hpp"

#include <SDL.h>

namespace fs = std::filesystem;

namespace zr {
namespace {

// Every data folder of the game holds its project settings.
bool HoldsGameData(const fs::path& dir) {
  // The error code form keeps an unreadable folder from throwing; it just counts as holding no
  // data.
  std::error_code ec;
  return fs::is_regular_file(dir / "ProjectSettings.json", ec);
}

}  // namespace

std::optional<AssetRoots> AssetRoots::Find(const fs::path& binary_dir, const std::string& override_dir,
                                           std::string& error) {
  AssetRoots found;
  std::error_code ec;
  if (!override_dir.empty()) {
    if (!fs::is_directory(override_dir, ec)) {
      error = "--assets " + override_dir + " is not a folder";
      return std::nullopt;
    }
    found.roots.push_back(fs::absolute(override_dir, ec).lexically_normal().string());
  }
  const fs::path installed = (binary_dir / ZR_INSTALLED_DATA_FROM_BINARY).lexically_normal();
  const fs::path build_generated = binary_dir / fs::path(ZR_GENERATED_ASSET_DIR).filename();
  if (HoldsGameData(installed)) {
    found.roots.push_back(installed.string());
  } else if (fs::is_directory(build_generated, ec) && HoldsGameData(ZR_ASSET_DIR)) {
    found.roots.push_back(ZR_ASSET_DIR);
    found.roots.push_back(build_generated.string());
  } else if (found.roots.empty()) {
    // Reached only without an override, because a listed override is enough on its own.
    error = "cannot find the game's data: neither " + installed.string() + " nor a build tree beside " +
            binary_dir.string() + " holds it; --assets DIR names the folder";
    return std::nullopt;
  }
  return found;
}

fs::path AssetRoots::BinaryDir() {
  // SDL allocates this string, so it is copied before being freed.
  char* base = SDL_GetBasePath();
  if (!base) return {};
  fs::path dir(base);
  SDL_free(base);
  return dir;
}

}  // namespace zr
