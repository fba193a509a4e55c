/*
 * Keeps rasterised pictures as files that prove themselves: a header repeats the size and content
 * hash, and a checksum covers the pixels. Store and Load must agree on that layout byte for byte.
 * The paths come from FolderOf and FileOf, and Trim and Sizes recognise the cache's files by
 * patterns that have to match those names. The object holds only its folder path, so what calls
 * share is the disk, and most file errors end as a miss or a false answer.
 */
#include "platform/render/picture_disk_cache.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace zr {
namespace {

// The file: this magic, width, height, the content hash and the pixels' hash (all
// little-endian 32 and 64 bits), then the pixels.
constexpr char kMagic[8] = {'Z', 'R', 'P', 'I', 'C', 'T', '0', '1'};
// 32 bytes: 8 of magic, two sides of 4, two hashes of 8.
constexpr std::size_t kHeaderSize = sizeof kMagic + 4 + 4 + 8 + 8;
// Bounds the buffer Load allocates: 16384 x 16384 x 4 bytes is 1 GiB.
constexpr int kMaxSide = 16384;

// 64-bit FNV-1a. The hash names folders and checks pixels, so changing it makes every stored
// raster a miss.
std::uint64_t Fnv1a(const std::uint8_t* data, std::size_t size) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::size_t i = 0; i < size; ++i) {
    h ^= data[i];
    h *= 1099511628211ull;
  }
  return h;
}

// Lowest byte first whatever the machine's order: 258 in 4 bytes is 02 01 00 00.
void Put(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

std::uint64_t Get(const char* in, int bytes) {
  std::uint64_t v = 0;
  // Through unsigned char, as a plain char of 0x80 or more may be negative and would fill the
  // higher bits with ones.
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[i])) << (8 * i);
  return v;
}

std::string Hex(std::uint64_t v) {
  char s[17];
  // Padded to 16 digits, so 255 ends in "ff" after 14 zeros; Trim accepts only folder names of
  // that length in lower case.
  std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(v));
  return s;
}

}  // namespace

std::string PictureDiskCache::DefaultFolder() {
  // A relative XDG_CACHE_HOME is passed over, as it would move with the working directory; HOME is
  // tried next.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
    return (fs::path(xdg) / "zedrush" / "pictures").string();
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return (fs::path(home) / ".cache" / "zedrush" / "pictures").string();
  }
  return "";
}

std::uint64_t PictureDiskCache::ContentHash(std::string_view bytes) {
  return Fnv1a(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string PictureDiskCache::FolderOf(std::uint64_t content) const {
  return (fs::path(m_folder) / Hex(content)).string();
}

// A raster 64 wide and 32 high is "64x32.rgba". Change this together with the patterns in Trim and
// Sizes.
std::string PictureDiskCache::FileOf(std::uint64_t content, int width, int height) const {
  return (fs::path(FolderOf(content)) / (std::to_string(width) + "x" + std::to_string(height) + ".rgba")).string();
}

std::optional<Raster> PictureDiskCache::Load(std::uint64_t content, int width, int height) const {
  if (m_folder.empty() || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  std::ifstream in(FileOf(content, width, height), std::ios::binary);
  if (!in) return std::nullopt;
  char header[kHeaderSize];
  if (!in.read(header, kHeaderSize) || std::memcmp(header, kMagic, sizeof kMagic) != 0) return std::nullopt;
  const char* at = header + sizeof kMagic;
  // The offsets follow the order Store writes: width at 0, height at 4, content at 8 and the
  // pixels' hash at 16, all counted from behind the magic.
  if (static_cast<int>(Get(at, 4)) != width || static_cast<int>(Get(at + 4, 4)) != height ||
      Get(at + 8, 8) != content) {
    return std::nullopt;
  }
  const std::uint64_t pixels_hash = Get(at + 16, 8);
  Raster r;
  r.width = width;
  r.height = height;
  r.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  if (!in.read(reinterpret_cast<char*>(r.rgba.data()), static_cast<std::streamsize>(r.rgba.size())))
    return std::nullopt;
  // Bytes left after the pixels mean the file is not what the header says, so it counts as a miss.
  if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  if (Fnv1a(r.rgba.data(), r.rgba.size()) != pixels_hash) return std::nullopt;
  // Used now: trimming keeps it over those not used for longer.
  std::error_code ec;
  // A failed touch is ignored: the pixels are good, and the file only looks older to Trim.
  fs::last_write_time(FileOf(content, width, height), fs::file_time_type::clock::now(), ec);
  return r;
}

bool PictureDiskCache::Store(std::uint64_t content, const Raster& raster) const {
  if (m_folder.empty() || raster.width <= 0 || raster.height <= 0 ||
      raster.rgba.size() != static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height) * 4) {
    return false;
  }
  std::error_code ec;
  // The error is not looked at here: without the folder the temporary file cannot be opened, and
  // the stream check below answers false.
  fs::create_directories(FolderOf(content), ec);
  std::string header(kMagic, sizeof kMagic);
  Put(header, static_cast<std::uint64_t>(raster.width), 4);
  Put(header, static_cast<std::uint64_t>(raster.height), 4);
  Put(header, content, 8);
  Put(header, Fnv1a(raster.rgba.data(), raster.rgba.size()), 8);
  const std::string file = FileOf(content, raster.width, raster.height);
  // Written aside and renamed over, so a reader never sees half a file; the name is
  // the process's and the thread's own.
  static std::atomic<unsigned> counter{0};
  // In the same folder as the target, so the rename stays within one file system. Trim finds
  // leftovers by this form of name.
  const std::string temp = file + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    out.write(reinterpret_cast<const char*>(raster.rgba.data()), static_cast<std::streamsize>(raster.rgba.size()));
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, file, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

PictureDiskCache::TrimResult PictureDiskCache::Trim(std::uint64_t limit_bytes, fs::file_time_type in_use_since) const {
  TrimResult result;
  if (m_folder.empty()) return result;
  static const std::regex content_name(R"(^[0-9a-f]{16}$)");
  static const std::regex raster_name(R"(^[0-9]{1,5}x[0-9]{1,5}\.rgba$)");
  static const std::regex write_name(R"(^[0-9]{1,5}x[0-9]{1,5}\.rgba\.tmp[0-9]+_[0-9]+$)");
  struct File {
    fs::path path;
    std::uint64_t bytes = 0;
    fs::file_time_type used;
  };
  std::vector<File> files;
  std::vector<fs::path> folders;
  const auto now = fs::file_time_type::clock::now();
  std::error_code ec;
  const auto remove = [&](const fs::path& path) {
    std::error_code gone;
    if (fs::remove(path, gone)) ++result.removed;
  };
  // A folder that cannot be opened gives an empty walk through the error code, not an exception.
  for (const auto& folder : fs::directory_iterator(m_folder, ec)) {
    std::error_code folder_ec;
    // Only real directories named like a content hash are entered; a symbolic link could lead out
    // of the cache.
    if (!std::regex_match(folder.path().filename().string(), content_name) || !folder.is_directory(folder_ec) ||
        folder.is_symlink(folder_ec)) {
      continue;
    }
    folders.push_back(folder.path());
    for (const auto& entry : fs::directory_iterator(folder.path(), folder_ec)) {
      std::error_code file_ec;
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file(file_ec) || entry.is_symlink(file_ec)) continue;
      const auto used = entry.last_write_time(file_ec);
      if (file_ec) continue;
      if (std::regex_match(name, write_name)) {
        // A younger temporary file may still be being written, so it stays, and it is not counted
        // in the total.
        if (now - used > kStaleWrite) remove(entry.path());
        continue;
      }
      if (!std::regex_match(name, raster_name)) continue;
      const std::uint64_t bytes = entry.file_size(file_ec);
      if (!file_ec) files.push_back({entry.path(), bytes, used});
    }
  }
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.used < b.used; });
  std::uint64_t total = 0;
  for (const File& f : files) total += f.bytes;
  for (const File& f : files) {
    // Oldest first, so the first file in use ends the loop, as those behind it were used no
    // earlier. With a limit of 100 and files of 60, 50 and 40, removing the 60 leaves 90 and
    // stops.
    if (total <= limit_bytes || f.used >= in_use_since) break;
    std::error_code gone;
    // A file that cannot be removed stays in the total, and the next oldest is tried.
    if (fs::remove(f.path, gone)) {
      ++result.removed;
      total -= f.bytes;
    }
  }
  // Folders left empty go (one still in use by another process is not empty).
  for (const fs::path& folder : folders) {
    std::error_code gone;
    if (fs::is_empty(folder, gone)) fs::remove(folder, gone);
  }
  result.kept_bytes = total;
  return result;
}

std::vector<std::pair<int, int>> PictureDiskCache::Sizes(std::uint64_t content) const {
  std::vector<std::pair<int, int>> out;
  if (m_folder.empty()) return out;
  static const std::regex name(R"(^([0-9]{1,5})x([0-9]{1,5})\.rgba$)");
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(FolderOf(content), ec)) {
    const std::string file = entry.path().filename().string();
    std::smatch m;
    // At most five digits a side, so stoi cannot overflow. Temporary files do not match the whole
    // pattern.
    if (std::regex_match(file, m, name)) out.emplace_back(std::stoi(m[1].str()), std::stoi(m[2].str()));
  }
  // Compared by area: 100x50 comes before 60x60.
  std::sort(out.begin(), out.end(),
            [](const auto& a, const auto& b) { return a.first * a.second > b.first * b.second; });
  return out;
}

}  // namespace zr
