#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "platform/render/registration_list.hpp"

namespace zr {
namespace {

std::vector<int> Order(const RegistrationList<int>& list) {
  std::vector<int> out;
  list.ForEach([&](int* item, std::uint64_t) { out.push_back(*item); });
  return out;
}

// Removing in any order (first, last, middle, a shuffle, most of a crowd so the list
// packs) leaves the others in the order they came, with their own sequence numbers;
// adding twice keeps the first place.
TEST(RegistrationListTest, AddAndRemoveInAnyOrderKeepTheOthersInOrder) {
  std::vector<int> values(200);
  std::iota(values.begin(), values.end(), 0);
  std::mt19937 rng(7);
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    RegistrationList<int> list;
    for (int& v : values) list.Add(&v, static_cast<std::uint64_t>(v) * 10);
    list.Add(&values[3], 9999);
    std::vector<int> removed(values.size());
    std::iota(removed.begin(), removed.end(), 0);
    std::shuffle(removed.begin(), removed.end(), rng);
    removed.resize(round == 0 ? 0 : round * 40 - 1);
    for (int r : removed) list.Remove(&values[r]);
    if (!removed.empty()) list.Remove(&values[removed[0]]);  // a second time: nothing happens
    std::vector<int> expected;
    for (int v : values) {
      if (std::find(removed.begin(), removed.end(), v) == removed.end()) {
        expected.push_back(v);
      }
    }
    EXPECT_EQ(Order(list), expected);
    EXPECT_EQ(list.Size(), expected.size());
    list.ForEach(
        [](int* item, std::uint64_t sequence) { EXPECT_EQ(sequence, static_cast<std::uint64_t>(*item) * 10); });
    // Removed items come back at the end.
    for (int r : removed) list.Add(&values[r], 5000);
    if (!removed.empty()) {
      EXPECT_EQ(Order(list).back(), removed.back());
    }
  }
}

TEST(RegistrationListTest, RemovingWhatIsNotThereChangesNothing) {
  int a = 1, b = 2;
  RegistrationList<int> list;
  list.Remove(&a);
  list.Add(&a, 0);
  list.Remove(&b);
  list.Add(nullptr, 1);
  EXPECT_EQ(Order(list), std::vector<int>{1});
  EXPECT_TRUE(list.Contains(&a));
  EXPECT_FALSE(list.Contains(&b));
}

}  // namespace
}  // namespace zr
