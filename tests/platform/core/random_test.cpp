/*
 * Checks the shared random generator: the ends of its ranges, the replay of a seed, and the lock
 * against reseeding.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/random.hpp"

namespace zr {
namespace {

TEST(RandomTest, RangesKeepTheirEndsAndASeedReplays) {
  Random::Seed(7);
  std::set<int> ints;
  // Start the wrong way round so that the first draw sets both.
  float lo = 1, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    ints.insert(Random::Range(-4, 4));
    const float f = Random::Range(0.5f, 1.0f);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
    EXPECT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
  }
  EXPECT_EQ(ints, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3}));  // top excluded
  EXPECT_GE(lo, 0.5f);
  EXPECT_LE(hi, 1.0f);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed range answers its first argument.
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(1, 1 + 1), 1);

  Random::Seed(42);
  const std::uint32_t first = Random::NextUInt();
  Random::Seed(42);
  Random::LockSeed(true);
  Random::SeedFromGame(99);  // a replay ignores the game's own reseeding
  Random::LockSeed(false);
  EXPECT_EQ(Random::NextUInt(), first);
}

}  // namespace
}  // namespace zr
