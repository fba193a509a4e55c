#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/render/picture_disk_cache.hpp"

namespace zr {

// Rasterises pictures (SVG at a size, PNG at its own) on threads of its own, through
// the disk cache: the main thread asks, goes on drawing, and takes the finished
// rasters when it makes the textures. When it closes it trims the disk cache to its
// limit, keeping what this run used.
class PictureLoader {
 public:
  struct Job {
    std::string file;
    int width = 0;  // 0: the picture's own size (PNG)
    int height = 0;
    // Also answer the other sizes the disk cache holds of this picture: the sizes
    // earlier runs drew it at.
    bool list_stored_sizes = false;
  };
  struct Result {
    std::uint64_t id = 0;
    Raster raster;  // empty: the picture cannot be drawn
    bool from_disk = false;
    std::string error;
    std::vector<std::pair<int, int>> stored_sizes;  // largest first
  };

  PictureLoader(std::string cache_folder, int threads);
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // The job's id; results come in any order.
  std::uint64_t Request(Job job);
  std::vector<Result> TakeFinished();
  // Waits until the job has finished (its result then waits in TakeFinished); false
  // when the time ran out.
  bool WaitFor(std::uint64_t id, std::chrono::milliseconds timeout);
  // Waits until some job has finished since the last TakeFinished; false when the time
  // ran out or nothing is queued or running.
  bool WaitForFinished(std::chrono::milliseconds timeout);
  const PictureDiskCache& DiskCache() const { return m_disk; }

  // Rasterises one job on the calling thread.
  static Result Run(const PictureDiskCache& disk, const Job& job);

 private:
  void Work();

  PictureDiskCache m_disk;
  std::filesystem::file_time_type m_started;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_done;
  std::deque<std::pair<std::uint64_t, Job>> m_queue;
  std::vector<Result> m_finished;
  std::vector<std::uint64_t> m_running;
  std::uint64_t m_next_id = 1;
  bool m_stopping = false;
  std::vector<std::thread> m_threads;
};

}  // namespace zr
