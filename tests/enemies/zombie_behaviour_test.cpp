#include <gtest/gtest.h>

#include <cstdio>

#include "enemies/ai/ai_attack_player.hpp"
#include "enemies/ai/ai_zombie.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "player/player_stat.hpp"
#include "zombie_world.hpp"

namespace zr {
namespace {

using enemy_test::ZombieYard;

TEST_F(ZombieYard, DebugChaseSpeed) {
  Place("Prefabs/EnemyTest/Player", {-8, 0});
  Object* z = Place("Prefabs/Enemies/Walker", {0, 0}, [](Object& o) {});
  z->GetComponent<AIZombie>()->AttackImmediately();
  for (int i = 0; i < 10; ++i) {
    Run(0.2);
    auto* a = z->GetComponent<NavMeshAgent>();
    std::printf("%f %f v=%f speed=%f stopped=%d status=%d\n", z->GetTransform().Position().x, z->GetTransform().Position().y,
                a->Velocity().Magnitude(), a->Speed(), a->IsStopped(), (int)a->PathStatus());
  }
}

}  // namespace
}  // namespace zr
