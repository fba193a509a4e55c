#pragma once

#include <cstddef>

#include "platform/core/engine_module.hpp"

namespace zr {

// The C allocator, for a game that loads scene after scene: a while after each load
// what the load left free in the heap (rasters, scratch, the old scene) goes back to
// the system. glibc's own threshold for mapping large blocks stays as it is: fixed low,
// the driver's per-frame blocks (a window's image) were mapped and unmapped every frame.
class AllocatorUpkeep : public EngineModule {
 public:
  // After a load, once the scene's pictures are likely done.
  static constexpr int kFramesAfterLoad = 30;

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
