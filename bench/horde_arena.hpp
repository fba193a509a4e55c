#pragma once

// The crowded level of the crowd benchmarks: the real arena scene in two-player mode
// with players that cannot die, a horde of walkers provoked into chasing them, and
// player bullets kept in flight (each one fired again from a player once the game
// has spent it). `RawCopy()` gives the same level on the libraries alone.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "enemies/ai/ai_zombie.hpp"
#include "foundations/constants.hpp"
#include "foundations/get_layer_mask.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "platform/nav/nav_mesh_surface2d.hpp"
#include "platform/nav/navigation.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/render_module.hpp"
#include "player/player_stat.hpp"
#include "raw_arena.hpp"
#include "shared/combat/enemy_stat.hpp"

namespace zr {

inline constexpr float kHordeStep = 0.02f;

// CPU seconds this thread spent on `frames` calls of `step`, per frame. The game and
// the raw loop both run on this one thread; on a machine shared with other work, the
// time spent waiting for a core is not the frame's cost, so it is left out.
template <class Fn>
double SecondsPerFrame(int frames, Fn&& step) {
  auto now = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  const double start = now();
  for (int i = 0; i < frames; ++i) step();
  return (now() - start) / frames;
}

// The machine's load over the last 1, 5 and 15 minutes: timings taken on a shared
// machine say little without it.
inline void PrintLoadAverage(const char* when) {
  double load[3] = {};
  if (getloadavg(load, 3) == 3) std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

class HordeArena {
 public:
  // `enemies` walkers and `bullets` bullets; `spread` >= 1 scales the arena's floor,
  // walls and start area (constant density when it grows with the square root of
  // the horde).
  HordeArena(int enemies, int bullets, float spread) : m_spread(spread) {
    Log::SetStderrLevel(LogLevel::Error);
    m_engine = std::make_unique<Engine>();
    Resources::AddRoot(ZR_ASSET_DIR);
    ProjectSettings::Load();
    Constants::SetTwoPlayer(true);
    m_engine->SetSceneBuilder([](const std::string& name, Scene& scene) {
      const auto file = Resources::FindFile("Scenes/" + name, {".json"});
      return file && ObjectBuilder::LoadScene(*file, scene);
    });
    m_engine->LoadSceneNow("arena");
    // A headless run draws nothing.
    m_engine->Module<RenderModule>().SetDrawsEveryFrame(false);
    if (spread != 1.0f) Spread();
    for (int i = 0; i < 5; ++i) m_engine->Tick(kHordeStep);
    for (PlayerStat* p : {PlayerStat::GetPlayerStat_ONE(), PlayerStat::GetPlayerStat_TWO()}) {
      if (!p) continue;
      p->GetStat(StatType::HEALTH)->SetBaseValue(1e9f);
      p->GetStat(StatType::HEALTH)->SetCurrValue(1e9f);
      m_players.emplace_back(p->GetObject());
    }
    const Object* walker = Resources::LoadTemplate("Prefabs/Enemies/Walker");
    for (const Vector2& p : Starts(enemies)) {
      Object* z = SimplePool::Spawn(walker, {p.x, p.y, 0.0f});
      // Bullets hit them all the time: they must last the whole run.
      if (EnemyStat* stat = z->GetComponent<EnemyStat>()) {
        stat->GetHealth().SetBaseValue(1e9f);
        stat->GetHealth().SetCurrValue(1e9f);
      }
      if (AIZombie* ai = z->GetComponent<AIZombie>()) ai->AttackImmediately();
      m_zombies.emplace_back(z);
    }
    m_bullet_template = Resources::LoadTemplate("Prefabs/Bullets/Bullet");
    m_bullets.resize(static_cast<std::size_t>(bullets));
    m_engine->Tick(kHordeStep);
    m_engine->Tick(kHordeStep);
  }
  ~HordeArena() { Constants::SetTwoPlayer(false); }

  // One frame of the game: bullets the game spent are fired again, then the tick.
  void Frame() {
    // Spent ones first: the pool may hand a spent bullet to another slot.
    for (Ref<Object>& b : m_bullets) {
      if (b.Get() && !b->ActiveInHierarchy()) b.Reset(nullptr);
    }
    for (std::size_t i = 0; i < m_bullets.size(); ++i) {
      if (!m_bullets[i]) m_bullets[i].Reset(Fire(static_cast<int>(i % m_players.size())));
    }
    m_engine->Tick(kHordeStep);
  }

  // The same level on Box2D and Detour alone, as it stands now; the bullets start
  // fresh from the players.
  std::unique_ptr<RawArena> RawCopy() {
    const int bullet_layer = GetLayerMask::Instance()->GetBulletPlayer();
    std::vector<const b2Body*> zombie_bodies;
    for (const Ref<Object>& z : m_zombies) {
      if (const Rigidbody2D* rb = z.Get() ? z->GetComponent<Rigidbody2D>() : nullptr)
        zombie_bodies.push_back(rb->Body());
    }
    std::vector<const b2Body*> player_bodies;
    for (const Ref<Object>& p : m_players) {
      if (const Rigidbody2D* rb = p.Get() ? p->GetComponentInChildren<Rigidbody2D>() : nullptr) {
        player_bodies.push_back(rb->Body());
      }
    }
    const NavMeshAgent* agent = m_zombies.front()->GetComponent<NavMeshAgent>();
    RawRole chaser;
    chaser.kind = RawRole::Kind::Chaser;
    chaser.speed = agent->Speed();
    chaser.acceleration = agent->Acceleration();
    chaser.radius = agent->Radius();
    PhysicsWorld& physics = PhysicsWorld::Current();
    auto raw = std::make_unique<RawArena>(
        physics.Box2D(), physics.Matrix(), bullet_layer, const_cast<dtNavMesh*>(Navigation::Current().Mesh()),
        [](b2Fixture* f) { return Collider2D::FixtureLayer(*f); },
        [&](const b2Body* b) {
          if (std::find(zombie_bodies.begin(), zombie_bodies.end(), b) != zombie_bodies.end()) return chaser;
          RawRole role;
          if (std::find(player_bodies.begin(), player_bodies.end(), b) != player_bodies.end()) {
            role.kind = RawRole::Kind::Player;
          }
          return role;
        });
    raw->AddBullets(static_cast<int>(m_bullets.size()), FireX(), m_raw_fire);
    return raw;
  }
  void RawFrame(RawArena& raw) { raw.Step(kHordeStep, m_raw_fire); }

  int LiveZombies() const {
    return static_cast<int>(std::count_if(m_zombies.begin(), m_zombies.end(),
                                          [](const Ref<Object>& z) { return z.Get() && z->ActiveInHierarchy(); }));
  }
  int LiveBullets() const {
    return static_cast<int>(std::count_if(m_bullets.begin(), m_bullets.end(),
                                          [](const Ref<Object>& b) { return b.Get() && b->ActiveInHierarchy(); }));
  }
  // Mean distance of the horde to the nearer player.
  float MeanDistanceToPlayers() const {
    double sum = 0.0;
    int n = 0;
    for (const Ref<Object>& z : m_zombies) {
      if (!z.Get()) continue;
      float best = 1e9f;
      for (const Ref<Object>& p : m_players) {
        if (p.Get())
          best =
              std::min(best, Vector2::Distance(z->GetTransform().Position().XY(), p->GetTransform().Position().XY()));
      }
      sum += best;
      ++n;
    }
    return n ? static_cast<float>(sum / n) : 0.0f;
  }

 private:
  // Start points over the open right half of the floor, away from the cover wall.
  std::vector<Vector2> Starts(int count) const {
    std::vector<Vector2> out;
    std::uint32_t state = 5u;
    auto next = [&state](float lo, float hi) {
      state = state * 1664525u + 1013904223u;
      return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    while (static_cast<int>(out.size()) < count) {
      const Vector2 p{next(-3.0f, 11.0f), next(-6.0f, 6.0f)};
      if (p.x > 4.0f && p.x < 6.0f && p.y > 1.0f) continue;  // inside the cover wall
      out.push_back(p * m_spread);
    }
    return out;
  }

  // Scales the floor and the walls' places (and the border walls' lengths), then bakes.
  void Spread() {
    Scene& scene = m_engine->ActiveScene();
    if (Object* ground = scene.Find("Ground")) {
      if (auto* surface = ground->GetComponent<NavMeshSurface2D>()) {
        std::vector<Vector2> outline = surface->Outline();
        for (Vector2& p : outline) p = p * m_spread;
        surface->SetOutline(outline);
      }
    }
    for (const char* name : {"Walls/North", "Walls/South", "Walls/West", "Walls/East", "Walls/Cover", "Walls/Crate"}) {
      Object* wall = scene.Find(name);
      if (!wall) continue;
      Transform& t = wall->GetTransform();
      const Vector3 p = t.LocalPosition();
      t.SetLocalPosition({p.x * m_spread, p.y * m_spread, p.z});
      const std::string border = name;
      if (border == "Walls/North" || border == "Walls/South" || border == "Walls/West" || border == "Walls/East") {
        const Vector3 s = t.LocalScale();
        const bool horizontal = border == "Walls/North" || border == "Walls/South";
        t.SetLocalScale({horizontal ? s.x * m_spread : s.x, horizontal ? s.y : s.y * m_spread, s.z});
      }
    }
    Navigation::Current().Bake();
  }

  // Bullets start next to the west wall, behind the players, and fly through them
  // (player bullets do not touch players) into the horde, which never stands there.
  float FireX() const { return -11.2f * m_spread; }
  Object* Fire(int player) {
    const Object* p = m_players[static_cast<std::size_t>(player)].Get();
    const float y = (p ? p->GetTransform().Position().y : 0.0f) + RawArena::kMuzzleHeight;
    return SimplePool::Spawn(m_bullet_template, {FireX(), y, 0.0f}, m_fire.NextAngle());
  }

  float m_spread;
  std::unique_ptr<Engine> m_engine;
  std::vector<Ref<Object>> m_players;
  std::vector<Ref<Object>> m_zombies;
  const Object* m_bullet_template = nullptr;
  std::vector<Ref<Object>> m_bullets;
  FireSequence m_fire;
  FireSequence m_raw_fire;
};

}  // namespace zr
