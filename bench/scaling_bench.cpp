// How the crowded frame grows with the horde: 50 to 1600 walkers (1.5 bullets in
// flight per walker), once in the arena as it is (the crowd gets denser) and once in
// an arena spread out so the density stays that of 200 walkers. Each size plays the
// same frames through the game and on Box2D and Detour alone (raw_arena.hpp); the
// lines give the cost per walker and, at the end, the growth from 200 to 1600.
//
//   scaling_bench [runs]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "horde_arena.hpp"

namespace zr {
namespace {

constexpr int kSizes[] = {50, 200, 400, 800, 1600};
constexpr int kWarmFrames = 20;
constexpr int kFrames = 40;

struct Cost {
  double ours = 0.0;
  double raw = 0.0;
};

Cost Measure(int enemies, bool constant_density, int runs) {
  std::vector<double> ours, raw;
  const float spread = constant_density ? std::sqrt(static_cast<float>(enemies) / 200.0f) : 1.0f;
  for (int r = 0; r < runs; ++r) {
    HordeArena arena(enemies, enemies * 3 / 2, spread);
    auto copy = arena.RawCopy();
    for (int i = 0; i < kWarmFrames; ++i) arena.Frame();
    ours.push_back(SecondsPerFrame(kFrames, [&] { arena.Frame(); }));
    for (int i = 0; i < kWarmFrames; ++i) arena.RawFrame(*copy);
    raw.push_back(SecondsPerFrame(kFrames, [&] { arena.RawFrame(*copy); }));
  }
  return {Median(ours) / enemies, Median(raw) / enemies};
}

}  // namespace
}  // namespace zr

int main(int argc, char** argv) {
  using namespace zr;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  PrintLoadAverage("before");
  for (const bool constant_density : {false, true}) {
    std::map<int, Cost> costs;
    std::printf("%s; frames %d-%d, medians of %d runs\n",
                constant_density ? "constant density (the arena spread out)" : "fixed arena", kWarmFrames,
                kWarmFrames + kFrames, runs);
    for (const int n : kSizes) {
      const Cost c = Measure(n, constant_density, runs);
      costs[n] = c;
      std::printf("  %4d walkers: ours %6.2f us per walker (%7.2f ms a frame), raw %6.2f us (%7.2f ms), ratio %.2f\n",
                  n, c.ours * 1e6, c.ours * n * 1e3, c.raw * 1e6, c.raw * n * 1e3, c.ours / c.raw);
    }
    std::printf("  cost per walker at 1600 over 200: ours %.2f, raw %.2f\n", costs[1600].ours / costs[200].ours,
                costs[1600].raw / costs[200].raw);
  }
  PrintLoadAverage("after");
  return 0;
}
