#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zr {

// A picture rasterised at one size: RGBA bytes, row after row.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Rasterised pictures on disk, so a second start does not rasterise again: one file a
// picture and size, in a folder named after the hash of the picture file's content (a
// changed file finds nothing). A file that is short, torn or does not match its
// checksum is ignored (and replaced by the next store). Safe to use from several
// threads for different pictures.
//
// A file's modification time is when it was last used (a load touches it), so Trim
// removes the least recently used first; a changed picture's old rasters age out so.
class PictureDiskCache {
 public:
  // About three whole games' pictures at one window size.
  static constexpr std::uint64_t kLimitBytes = 256ull << 20;
  // A write another process left half done (it crashed) is removed after this long.
  static constexpr std::chrono::hours kStaleWrite{1};

  struct TrimResult {
    std::size_t removed = 0;
    std::uint64_t kept_bytes = 0;
  };

  // "$XDG_CACHE_HOME/zedrush/pictures", else "$HOME/.cache/zedrush/pictures"; empty
  // (no disk cache) when neither is set.
  static std::string DefaultFolder();
  static std::uint64_t ContentHash(std::string_view bytes);

  // An empty folder keeps nothing.
  explicit PictureDiskCache(std::string folder) : m_folder(std::move(folder)) {}
  const std::string& Folder() const { return m_folder; }

  std::optional<Raster> Load(std::uint64_t content, int width, int height) const;
  // False when the file could not be written (the cache is then only slower).
  bool Store(std::uint64_t content, const Raster& raster) const;
  // The sizes stored for this content, largest first.
  std::vector<std::pair<int, int>> Sizes(std::uint64_t content) const;
  // Removes the least recently used rasters until the cache's own files come to at most
  // `limit_bytes`; those used since `in_use_since` (by this run) stay whatever the
  // total. Files and folders that are not the cache's are left alone and not counted.
  TrimResult Trim(std::uint64_t limit_bytes, std::filesystem::file_time_type in_use_since) const;

 private:
  std::string FileOf(std::uint64_t content, int width, int height) const;
  std::string FolderOf(std::uint64_t content) const;

  std::string m_folder;
};

}  // namespace zr
