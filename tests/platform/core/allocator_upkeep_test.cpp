#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/core/allocator_upkeep.hpp"
#include "platform/core/engine.hpp"

namespace zr {
namespace {

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The heap is trimmed once a while after each load, not every frame, and what a load
// left free in the heap goes back to the system.
TEST(AllocatorUpkeepTest, TheHeapIsTrimmedOnceAWhileAfterEachLoad) {
  Engine engine;
  engine.SetSceneBuilder([](const std::string&, Scene&) { return true; });
  AllocatorUpkeep& upkeep = engine.Module<AllocatorUpkeep>();
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60.0);
  };
  frames(AllocatorUpkeep::kFramesAfterLoad + 5);
  EXPECT_EQ(upkeep.Trims(), 0u);
  for (int load = 1; load <= 2; ++load) {
    engine.LoadSceneNow("level");
    frames(AllocatorUpkeep::kFramesAfterLoad);
    EXPECT_EQ(upkeep.Trims(), static_cast<std::size_t>(load - 1));
    frames(1);
    EXPECT_EQ(upkeep.Trims(), static_cast<std::size_t>(load));
    frames(3 * AllocatorUpkeep::kFramesAfterLoad);
    EXPECT_EQ(upkeep.Trims(), static_cast<std::size_t>(load));
  }

#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator keeps its own pages";
#endif
  // Small blocks freed under one still in use: the heap keeps their pages until it is
  // trimmed.
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < 4096; ++i) {
    blocks.emplace_back(new char[4000]);
    std::fill_n(blocks.back().get(), 4000, static_cast<char>(i));
  }
  auto last = std::make_unique<char[]>(4000);
  last[0] = 1;
  blocks.clear();
  const long before = ResidentKb();
  AllocatorUpkeep::ReturnFreeMemory();
  EXPECT_LT(ResidentKb(), before - 8 * 1024);
  EXPECT_EQ(last[0], 1);
}

}  // namespace
}  // namespace zr
