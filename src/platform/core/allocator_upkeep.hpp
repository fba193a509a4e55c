#pragma once

#include <cstddef>

#include "platform/core/engine_module.hpp"

namespace zr {

// The C allocator, for a game that loads scene after scene: large blocks (rasters,
// textures, level data) are mapped on their own, so freeing one gives its memory back
// at once instead of leaving a hole in the heap, and a while after each load what the
// load left free in the heap goes back to the system too.
class AllocatorUpkeep : public EngineModule {
 public:
  // Blocks from this size up are mapped on their own.
  static constexpr std::size_t kMapFromBytes = 256 * 1024;
  // After a load, once the scene's pictures are likely done.
  static constexpr int kFramesAfterLoad = 30;

  // Before any thread starts.
  static void Configure();
  // Gives the heap's free pages back to the system.
  static void ReturnFreeMemory();

  void OnSceneLoaded() override { m_frames_to_trim = kFramesAfterLoad; }
  void OnRender() override;
  std::size_t Trims() const { return m_trims; }

 private:
  int m_frames_to_trim = -1;
  std::size_t m_trims = 0;
};

}  // namespace zr
