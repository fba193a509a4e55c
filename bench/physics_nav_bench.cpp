// A level-sized load: 200 agents in a crowd and 500 bodies in contact, once through
// the engine's physics and navigation layer and once straight on Box2D and Detour
// with the same bodies and agents; plus the bake of a 200 x 40 area with 100 obstacles.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "platform/nav/nav_mesh_builder.hpp"
#include "platform/nav/nav_mesh_surface2d.hpp"
#include "platform/nav/navigation.hpp"
#include "platform/physics/box_collider2d.hpp"
#include "platform/physics/circle_collider2d.hpp"
#include "platform/physics/edge_collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/render_module.hpp"
#include "raw_chase.hpp"

namespace zr {
namespace {

constexpr int kAgents = 200;
constexpr int kBodies = 500;
constexpr int kObstacles = 100;
constexpr float kStep = 0.02f;

// The level: 200 x 40, obstacles of 1.5 x 1 on a jittered grid, bodies packed in a
// pen at the left end (so they keep touching), agents spread over the rest.
struct Layout {
  std::vector<Vector2> outline{{0, 0}, {200, 0}, {200, 40}, {0, 40}};
  std::vector<Vector2> obstacles;
  std::vector<Vector2> bodies;
  std::vector<Vector2> body_velocities;
  std::vector<Vector2> agents;
  std::vector<Vector2> goals;

  Layout() {
    Random::Seed(7);
    for (int i = 0; i < kObstacles; ++i) {
      obstacles.push_back({30.0f + static_cast<float>(i % 20) * 8.0f + Random::Range(-1.0f, 1.0f),
                           5.0f + static_cast<float>(i / 20) * 7.0f + Random::Range(-1.0f, 1.0f)});
    }
    for (int i = 0; i < kBodies; ++i) {
      bodies.push_back({1.0f + static_cast<float>(i % 25) * 0.9f, 2.0f + static_cast<float>(i / 25) * 0.9f});
      body_velocities.push_back(Random::InsideUnitCircle() * 4.0f);
    }
    for (int i = 0; i < kAgents; ++i) {
      agents.push_back({32.0f + Random::Range(0.0f, 160.0f), 2.0f + Random::Range(0.0f, 36.0f)});
      goals.push_back({32.0f + Random::Range(0.0f, 160.0f), 2.0f + Random::Range(0.0f, 36.0f)});
    }
  }

  std::vector<NavMeshBuilder::Polygon> ObstaclePolygons() const {
    std::vector<NavMeshBuilder::Polygon> out;
    for (const Vector2& c : obstacles) {
      out.push_back(
          {c + Vector2{-0.75f, -0.5f}, c + Vector2{0.75f, -0.5f}, c + Vector2{0.75f, 0.5f}, c + Vector2{-0.75f, 0.5f}});
    }
    return out;
  }
};

const Layout& Level() {
  static const Layout layout;
  return layout;
}

// The level built from components in a fresh engine.
struct EngineLevel {
  Engine engine;
  std::vector<NavMeshAgent*> agents;
  std::vector<Rigidbody2D*> bodies;

  EngineLevel() {
    const Layout& level = Level();
    Object* ground = engine.CreateObject("Ground");
    ground->SetActive(false);
    ground->AddComponent<NavMeshSurface2D>()->SetOutline(level.outline);
    ground->SetActive(true);
    // Border and pen walls on a layer the surface does not cut out, as in the
    // library-only bake below.
    Object* border = engine.CreateObject("Border");
    border->SetActive(false);
    border->SetLayer(9);
    auto* edge = border->AddComponent<EdgeCollider2D>();
    std::vector<Vector2> loop = level.outline;
    loop.push_back(loop.front());
    edge->SetPoints(loop);
    border->SetActive(true);
    for (const Vector2& c : level.obstacles) {
      Object* o = engine.CreateObject("Crate");
      o->SetActive(false);
      o->GetTransform().SetPosition({c.x, c.y, 0.0f});
      o->AddComponent<BoxCollider2D>()->SetSize({1.5f, 1.0f});
      o->SetActive(true);
    }
    // Bodies penned in at the left end by a wall at x = 24.
    Object* pen = engine.CreateObject("Pen");
    pen->SetActive(false);
    pen->SetLayer(9);
    pen->AddComponent<EdgeCollider2D>()->SetPoints({{24, 0}, {24, 40}});
    pen->SetActive(true);
    for (std::size_t i = 0; i < level.bodies.size(); ++i) {
      Object* o = engine.CreateObject("Body");
      o->SetActive(false);
      o->GetTransform().SetPosition({level.bodies[i].x, level.bodies[i].y, 0.0f});
      auto* rb = o->AddComponent<Rigidbody2D>();
      rb->SetVelocity(level.body_velocities[i]);
      o->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
      o->SetActive(true);
      bodies.push_back(rb);
    }
    Navigation::Current().Bake();
    for (std::size_t i = 0; i < level.agents.size(); ++i) {
      Object* o = engine.CreateObject("Zombie");
      o->SetActive(false);
      o->GetTransform().SetPosition({level.agents[i].x, level.agents[i].y, 0.0f});
      auto* agent = o->AddComponent<NavMeshAgent>();
      agent->SetRadius(0.4f);
      agent->SetUpdateRotation(false);
      agent->SetUpdateUpAxis(false);
      o->AddComponent<Rigidbody2D>()->SetBodyType(Rigidbody2D::BodyType::Kinematic);
      o->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
      o->SetActive(true);
      agent->SetDestination(level.goals[i]);
      agents.push_back(agent);
    }
  }
};

void BM_LevelFrameThroughEngine(benchmark::State& state) {
  Log::SetStderrLevel(LogLevel::Error);
  EngineLevel level;
  // A headless frame: nothing is drawn.
  level.engine.Module<RenderModule>().SetDrawsEveryFrame(false);
  for (auto _ : state) level.engine.Tick(kStep);
  state.counters["touching_pairs"] = static_cast<double>(PhysicsWorld::Current().TouchingPairs());
}
// Both sides play the same 300 frames from the same start.
constexpr int kFrames = 300;
BENCHMARK(BM_LevelFrameThroughEngine)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The same frame on the libraries alone: a Box2D step with the same bodies and
// agent bodies teleported to their crowd positions, and a Detour crowd update.
void BM_LevelFrameOnLibraries(benchmark::State& state) {
  const Layout& level = Level();
  b2World world(b2Vec2(0.0f, 0.0f));
  world.SetAllowSleeping(false);
  auto static_box = [&world](Vector2 c, float hx, float hy) {
    b2BodyDef def;
    def.position = {c.x, c.y};
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy);
    body->CreateFixture(&shape, 0.0f);
  };
  auto static_edge = [&world](Vector2 a, Vector2 b) {
    b2BodyDef def;
    b2Body* body = world.CreateBody(&def);
    b2EdgeShape shape;
    shape.SetTwoSided({a.x, a.y}, {b.x, b.y});
    body->CreateFixture(&shape, 0.0f);
  };
  for (std::size_t i = 0; i < level.outline.size(); ++i) {
    static_edge(level.outline[i], level.outline[(i + 1) % level.outline.size()]);
  }
  static_edge({24, 0}, {24, 40});
  for (const Vector2& c : level.obstacles) static_box(c, 0.75f, 0.5f);
  b2CircleShape circle;
  circle.m_radius = 0.4f;
  for (std::size_t i = 0; i < level.bodies.size(); ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {level.bodies[i].x, level.bodies[i].y};
    def.linearVelocity = {level.body_velocities[i].x, level.body_velocities[i].y};
    world.CreateBody(&def)->CreateFixture(&circle, 1.0f);
  }
  NavMeshBuildSettings settings;
  NavMeshPtr mesh = NavMeshBuilder::Build({level.outline}, level.ObstaclePolygons(), settings);
  RawChase chase(mesh.get(), Navigation::kInitialCrowdCapacity * 2, 3.5f, 8.0f);
  for (std::size_t i = 0; i < level.agents.size(); ++i) chase.AddChaser(world, level.agents[i], level.goals[i]);

  for (auto _ : state) chase.Step(world, kStep);
}
BENCHMARK(BM_LevelFrameOnLibraries)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_BakeLevelArea(benchmark::State& state) {
  const Layout& level = Level();
  const auto obstacles = level.ObstaclePolygons();
  for (auto _ : state) {
    NavMeshPtr mesh = NavMeshBuilder::Build({level.outline}, obstacles, NavMeshBuildSettings{});
    benchmark::DoNotOptimize(mesh.get());
  }
}
BENCHMARK(BM_BakeLevelArea)->Unit(benchmark::kMillisecond);

// The same bake from the scene's components: obstacles gathered from the colliders.
void BM_BakeLevelAreaFromScene(benchmark::State& state) {
  Log::SetStderrLevel(LogLevel::Error);
  EngineLevel level;
  for (auto _ : state) benchmark::DoNotOptimize(Navigation::Current().Bake());
}
BENCHMARK(BM_BakeLevelAreaFromScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zr

BENCHMARK_MAIN();
