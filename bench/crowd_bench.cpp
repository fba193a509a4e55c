// A crowded frame of the real arena: 200 walkers chasing two players and 300 player
// bullets in flight, through the whole game (AI, physics, navigation, effects,
// contacts, as a headless run plays it), against the same level on Box2D and Detour
// alone (raw_arena.hpp: the same fixtures, layer table, crowd settings, bullets and
// frames). One line per phase: while the horde closes in, and once it stands at the
// players. Each side plays the same frames from the same start; the figures are
// medians over several runs.
//
//   crowd_bench [runs]
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "horde_arena.hpp"
#include "platform/render/draw_list.hpp"

namespace zr {
namespace {

constexpr int kEnemies = 200;
constexpr int kBullets = 300;

struct Window {
  const char* name;
  int first;  // frames played before it
  int frames;
};
// The walkers start 5 to 19 units from the players and run at 3.5 units a second.
constexpr Window kWindows[] = {{"closing in", 10, 60}, {"at the players", 350, 100}};

struct Figures {
  std::vector<double> ours[2], raw[2];
  float distance[2][2] = {};
};

void Run(Figures& f) {
  HordeArena ours(kEnemies, kBullets, 1.0f);
  auto raw = ours.RawCopy();
  int played = 0;
  for (int w = 0; w < 2; ++w) {
    for (; played < kWindows[w].first; ++played) ours.Frame();
    f.distance[w][0] = ours.MeanDistanceToPlayers();
    f.ours[w].push_back(SecondsPerFrame(kWindows[w].frames, [&] { ours.Frame(); }));
    played += kWindows[w].frames;
    f.distance[w][1] = ours.MeanDistanceToPlayers();
  }
  played = 0;
  for (int w = 0; w < 2; ++w) {
    for (; played < kWindows[w].first; ++played) ours.RawFrame(*raw);
    f.raw[w].push_back(SecondsPerFrame(kWindows[w].frames, [&] { ours.RawFrame(*raw); }));
    played += kWindows[w].frames;
  }
}

// Draw calls of one crowded frame against the distinct textures it shows.
void DrawCalls() {
  HordeArena ours(kEnemies, kBullets, 1.0f);
  for (int i = 0; i < kWindows[1].first; ++i) ours.Frame();
  RenderModule& render = Engine::Current().Module<RenderModule>();
  render.RenderFrame(false);
  const DrawList& list = render.LastFrame();
  std::set<std::tuple<int, const Sprite*, int, int, std::string, int>> textures;
  for (const auto& b : list.Batches()) {
    textures.insert({static_cast<int>(b.texture.kind), b.texture.sprite, b.texture.width, b.texture.height,
                     b.texture.text, b.texture.font_pixels});
  }
  std::printf("draw calls in a crowded frame: %zu batches for %zu quads, %zu distinct textures, ratio %.2f\n",
              list.Batches().size(), list.QuadCount(), textures.size(),
              textures.empty() ? 0.0 : static_cast<double>(list.Batches().size()) / textures.size());
}

}  // namespace
}  // namespace zr

int main(int argc, char** argv) {
  using namespace zr;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  PrintLoadAverage("before");
  Figures f;
  for (int r = 0; r < runs; ++r) Run(f);
  std::printf("crowd: %d walkers chasing 2 players, %d bullets in flight, the arena; medians of %d runs\n", kEnemies,
              kBullets, runs);
  for (int w = 0; w < 2; ++w) {
    const double ours = Median(f.ours[w]) * 1e3;
    const double raw = Median(f.raw[w]) * 1e3;
    std::printf("%-15s frames %3d-%3d (horde %4.1f -> %4.1f units away): ours %7.3f ms, raw %7.3f ms, ratio %.2f\n",
                kWindows[w].name, kWindows[w].first, kWindows[w].first + kWindows[w].frames, f.distance[w][0],
                f.distance[w][1], ours, raw, ours / raw);
  }
  DrawCalls();
  PrintLoadAverage("after");
  return 0;
}
