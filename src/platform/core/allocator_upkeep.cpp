#include "platform/core/allocator_upkeep.hpp"

#include <malloc.h>

namespace zr {

void AllocatorUpkeep::ReturnFreeMemory() { malloc_trim(0); }

void AllocatorUpkeep::OnRender() {
  // About 0.2 ms for a level's heap.
  if (m_frames_to_trim < 0 || m_frames_to_trim-- > 0) return;
  ReturnFreeMemory();
  ++m_trims;
}

}  // namespace zr
