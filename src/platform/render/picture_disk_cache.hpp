#pragma once

#include <cstdint>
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
class PictureDiskCache {
 public:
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

 private:
  std::string FileOf(std::uint64_t content, int width, int height) const;
  std::string FolderOf(std::uint64_t content) const;

  std::string m_folder;
};

}  // namespace zr
