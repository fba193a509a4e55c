#include "platform/core/allocator_upkeep.hpp"

#include <malloc.h>

namespace zr {

void AllocatorUpkeep::Configure() {
  // Also fixes the threshold: glibc would otherwise raise it to the largest block freed
  // and keep later blocks of that size in the heap.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMapFromBytes));
}

void AllocatorUpkeep::ReturnFreeMemory() { malloc_trim(0); }

void AllocatorUpkeep::OnRender() {
  // About 0.2 ms for a level's heap.
  if (m_frames_to_trim < 0 || m_frames_to_trim-- > 0) return;
  ReturnFreeMemory();
  ++m_trims;
}

}  // namespace zr
