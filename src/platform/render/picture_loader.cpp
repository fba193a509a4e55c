/*
 * Decodes pictures on worker threads. Request queues a job, a worker in Work takes it and calls
 * Run, and the result waits in m_finished until TakeFinished collects it. The queue, the running
 * ids, the finished results and the stop flag are shared under m_mutex; m_wake rouses workers and
 * m_done rouses callers who wait. Run holds no lock, so slow reading and decoding do not block
 * requests. Only pictures asked for at a given size go through the disk cache.
 */
#include "platform/render/picture_loader.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>

#include <SDL_image.h>

#include "platform/core/log.hpp"

namespace zr {
namespace {

std::optional<std::string> ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The SVG drawn at exactly width x height, stretched where the sides scale apart: the
// root element is given that size and told not to keep its aspect (SDL_image keeps it
// when asked for a size). Without a viewBox the picture keeps its aspect.
SDL_Surface* RasteriseSvg(const std::string& svg, int width, int height) {
  static const std::regex root(R"(<svg\b[^>]*>)");
  static const std::regex view_box(R"(\bviewBox\s*=)");
  // The leading space keeps attributes such as stroke-width from matching.
  static const std::regex sizing(R"(\s(width|height|preserveAspectRatio)\s*=\s*("[^"]*"|'[^']*'))");
  std::smatch m;
  std::string text;
  // The viewBox is looked for inside the root tag only, not in nested elements.
  if (std::regex_search(svg, m, root) && std::regex_search(m[0].first, m[0].second, view_box)) {
    // The old sizing attributes go first, as an XML element may not have the same attribute twice.
    std::string tag = std::regex_replace(m[0].str(), sizing, "");
    // 4 is the length of "<svg", so the new attributes come right after the element's name.
    tag.insert(4, " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                      "\" preserveAspectRatio=\"none\"");
    text = m.prefix().str() + tag + m.suffix().str();
  }
  // SDL reads this memory in place, so the string must outlive the load.
  SDL_RWops* rw = text.empty() ? SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))
                               : SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* s = text.empty() ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  return s;
}

// The surface's pixels as RGBA bytes; frees the surface.
Raster ToRaster(SDL_Surface* surface) {
  Raster r;
  if (!surface) return r;
  // RGBA32 means the byte order R, G, B, A on any machine, which is what Raster holds.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return r;
  r.width = rgba->w;
  r.height = rgba->h;
  r.rgba.resize(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4);
  const auto row = static_cast<std::size_t>(r.width) * 4;
  for (int y = 0; y < r.height; ++y) {
    // A surface's rows may be padded, so the source advances by pitch and the target by width x 4.
    const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
    std::copy(from, from + row, r.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  SDL_FreeSurface(rgba);
  return r;
}

}  // namespace

PictureLoader::PictureLoader(std::string cache_folder, int threads)
    : m_disk(std::move(cache_folder)), m_started(std::filesystem::file_time_type::clock::now()) {
  // At least one thread, or requests would stay queued. They start in the body, once all members
  // are built, because Work uses them at once.
  for (int i = 0; i < std::max(1, threads); ++i) m_threads.emplace_back([this] { Work(); });
}

PictureLoader::~PictureLoader() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
    // Jobs not yet begun are dropped; those running are finished before join returns.
    m_queue.clear();
  }
  m_wake.notify_all();
  for (std::thread& t : m_threads) t.join();
  // Once nothing reads or writes the cache here; what this run used stays.
  const PictureDiskCache::TrimResult trim = m_disk.Trim(PictureDiskCache::kLimitBytes, m_started);
  if (trim.removed > 0) {
    Log::Info("Picture cache: " + std::to_string(trim.removed) + " files removed, " +
              std::to_string(trim.kept_bytes >> 20) + " MB kept in " + m_disk.Folder());
  }
}

std::uint64_t PictureLoader::Request(Job job) {
  std::uint64_t id = 0;
  {
    std::lock_guard lock(m_mutex);
    id = m_next_id++;
    m_queue.emplace_back(id, std::move(job));
  }
  m_wake.notify_one();
  return id;
}

std::vector<PictureLoader::Result> PictureLoader::TakeFinished() {
  std::lock_guard lock(m_mutex);
  std::vector<Result> out;
  // Each result is handed out once, in the order of finishing, which with several threads may
  // differ from that of the requests.
  out.swap(m_finished);
  return out;
}

bool PictureLoader::WaitFor(std::uint64_t id, std::chrono::milliseconds timeout) {
  std::unique_lock lock(m_mutex);
  return m_done.wait_for(lock, timeout, [&] {
    const bool queued = std::any_of(m_queue.begin(), m_queue.end(), [&](const auto& q) { return q.first == id; });
    // Also true for an id whose result was already taken. Work moves an id from queue to running
    // under one lock, so it cannot seem done in between.
    return !queued && std::find(m_running.begin(), m_running.end(), id) == m_running.end();
  });
}

bool PictureLoader::WaitForFinished(std::chrono::milliseconds timeout) {
  std::unique_lock lock(m_mutex);
  // Idle workers end the wait too, so a caller with nothing pending gets false without sitting out
  // the timeout.
  m_done.wait_for(lock, timeout, [&] { return !m_finished.empty() || (m_queue.empty() && m_running.empty()); });
  return !m_finished.empty();
}

void PictureLoader::Work() {
  for (;;) {
    std::pair<std::uint64_t, Job> next;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
      if (m_stopping) return;
      next = std::move(m_queue.front());
      m_queue.pop_front();
      m_running.push_back(next.first);
    }
    Result result = Run(m_disk, next.second);
    result.id = next.first;
    {
      std::lock_guard lock(m_mutex);
      // The result is added and the id struck off under one lock: whoever sees the job done also
      // finds its result.
      m_finished.push_back(std::move(result));
      std::erase(m_running, next.first);
    }
    // All are woken, as each waiter may be waiting for a different id.
    m_done.notify_all();
  }
}

PictureLoader::Result PictureLoader::Run(const PictureDiskCache& disk, const Job& job) {
  Result result;
  const auto bytes = ReadBytes(job.file);
  if (!bytes) {
    result.error = "the file cannot be read";
    return result;
  }
  const std::uint64_t content = PictureDiskCache::ContentHash(*bytes);
  // Two positive sides choose the SVG path; otherwise the picture is decoded at its own size.
  const bool svg = job.width > 0 && job.height > 0;
  const int width = job.width, height = job.height;
  // Listed before the cache is tried, so a hit reports the other sizes as well.
  if (svg && job.list_stored_sizes) {
    for (const auto& size : disk.Sizes(content)) {
      if (size != std::make_pair(width, height)) result.stored_sizes.push_back(size);
    }
  }
  if (svg) {
    if (auto cached = disk.Load(content, width, height)) {
      result.raster = std::move(*cached);
      result.from_disk = true;
      return result;
    }
  }
  SDL_Surface* surface = nullptr;
  if (svg) {
    surface = RasteriseSvg(*bytes, width, height);
  } else {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 0 leaves the stream open; it is closed below.
    surface = IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
  }
  if (!surface) {
    result.error = IMG_GetError();
    return result;
  }
  result.raster = ToRaster(surface);
  if (result.raster.rgba.empty()) {
    result.error = "the picture cannot be converted";
    return result;
  }
  // A failed store is ignored: the raster is already in the result, and a later run only has to
  // draw it again.
  if (svg) disk.Store(content, result.raster);
  return result;
}

}  // namespace zr
