// The test arena with 200 walkers chasing two players: one frame of the whole game,
// next to the raw cost of the same bodies and agents on Box2D and Detour alone (the
// arena's walls as static boxes, 200 kinematic circles, a crowd of 200 chasers).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "enemies/ai/ai_zombie.hpp"
#include "foundations/constants.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/simple_pool.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/resources.hpp"
#include "platform/nav/nav_mesh_builder.hpp"
#include "platform/nav/navigation.hpp"
#include "player/player_stat.hpp"
#include "raw_chase.hpp"

namespace zr {
namespace {

constexpr int kZombies = 200;
constexpr float kStep = 0.02f;

// The arena's floor and walls (centre, half size), as in assets/Scenes/arena.json.
const std::vector<Vector2> kOutline{{-12, -6.5f}, {12, -6.5f}, {12, 6.5f}, {-12, 6.5f}};
struct Box {
  Vector2 centre, half;
};
const std::vector<Box> kWalls{{{0, 7}, {12.5f, 0.5f}},   {{0, -7}, {12.5f, 0.5f}},        {{-12.5f, 0}, {0.5f, 6.5f}},
                              {{12.5f, 0}, {0.5f, 6.5f}}, {{5, 3.5f}, {0.5f, 2}},          {{-6.5f, -1.2f}, {0.5f, 0.4f}}};
const std::vector<Vector2> kPlayers{{-8, 0}, {-8, -3}};

// Start points spread over the open floor, the same for both sides.
std::vector<Vector2> ZombieStarts() {
  Random::Seed(5);
  std::vector<Vector2> out;
  while (static_cast<int>(out.size()) < kZombies) {
    const Vector2 p{Random::Range(-3.0f, 11.0f), Random::Range(-6.0f, 6.0f)};
    if (p.x > 4.0f && p.x < 6.0f && p.y > 1.0f) continue;  // inside the cover wall
    out.push_back(p);
  }
  return out;
}

// The arena scene in two-player mode, players that cannot die, and 200 provoked walkers.
struct ArenaHorde {
  Engine engine;

  ArenaHorde() {
    Resources::AddRoot(ZR_ASSET_DIR);
    ProjectSettings::Load();
    Constants::SetTwoPlayer(true);
    engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
      const auto file = Resources::FindFile("Scenes/" + name, {".json"});
      return file && ObjectBuilder::LoadScene(*file, scene);
    });
    engine.LoadSceneNow("arena");
    for (int i = 0; i < 5; ++i) engine.Tick(kStep);
    for (PlayerStat* p : {PlayerStat::GetPlayerStat_ONE(), PlayerStat::GetPlayerStat_TWO()}) {
      if (!p) continue;
      p->GetStat(StatType::HEALTH)->SetBaseValue(1e9f);
      p->GetStat(StatType::HEALTH)->SetCurrValue(1e9f);
    }
    const Object* walker = Resources::LoadTemplate("Prefabs/Enemies/Walker");
    for (const Vector2& p : ZombieStarts()) {
      Object* z = SimplePool::Spawn(walker, {p.x, p.y, 0.0f});
      if (AIZombie* ai = z->GetComponent<AIZombie>()) ai->AttackImmediately();
    }
  }
  ~ArenaHorde() { Constants::SetTwoPlayer(false); }
};

void BM_ArenaFrameWith200Zombies(benchmark::State& state) {
  Log::SetStderrLevel(LogLevel::Error);
  ArenaHorde arena;
  for (auto _ : state) arena.engine.Tick(kStep);
}
BENCHMARK(BM_ArenaFrameWith200Zombies)->Unit(benchmark::kMicrosecond);

// The same bodies and chasers on the libraries alone.
void BM_ArenaBodiesAndCrowdOnLibraries(benchmark::State& state) {
  b2World world(b2Vec2(0.0f, 0.0f));
  std::vector<NavMeshBuilder::Polygon> obstacles;
  for (const Box& w : kWalls) {
    b2BodyDef def;
    def.position = {w.centre.x, w.centre.y};
    b2PolygonShape shape;
    shape.SetAsBox(w.half.x, w.half.y);
    world.CreateBody(&def)->CreateFixture(&shape, 0.0f);
    obstacles.push_back({w.centre + Vector2{-w.half.x, -w.half.y}, w.centre + Vector2{w.half.x, -w.half.y},
                         w.centre + Vector2{w.half.x, w.half.y}, w.centre + Vector2{-w.half.x, w.half.y}});
  }
  b2CircleShape circle;
  circle.m_radius = 0.4f;
  for (const Vector2& p : kPlayers) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {p.x, p.y};
    world.CreateBody(&def)->CreateFixture(&circle, 1.0f);
  }
  NavMeshBuildSettings settings;
  settings.cell_size = 0.2f;
  settings.agent_radius = 0.4f;
  NavMeshPtr mesh = NavMeshBuilder::Build({kOutline}, obstacles, settings);
  RawChase chase(mesh.get(), kZombies, 1.5f, 20.0f);
  const std::vector<Vector2> starts = ZombieStarts();
  for (std::size_t i = 0; i < starts.size(); ++i) chase.AddChaser(world, starts[i], kPlayers[i % kPlayers.size()]);

  for (auto _ : state) chase.Step(world, kStep);
}
BENCHMARK(BM_ArenaBodiesAndCrowdOnLibraries)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zr

BENCHMARK_MAIN();
