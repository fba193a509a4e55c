/*
 * Releases a horde as a timed routine: it waits, scales the count by the players in play, then
 * spawns pooled enemies one by one and passes each to EnemySpawnSetup for its parent and temper.
 */
#include "enemies/enemy_horde.hpp"

#include "enemies/enemy_spawn_setup.hpp"
#include "foundations/constants.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/simple_pool.hpp"

namespace zr {

// Zero is left alone and releases nobody.
float EnemyHorde::ClampCount(float count) {
  if (count < 0.0f) return 1.0f;
  if (count > kMaxCount) return kMaxCount;
  return count;
}

float EnemyHorde::PlayersFactor(int players) {
  const int extra = players > 1 ? players - 1 : 0;
  return 1.0f + kExtraPlayerShare * static_cast<float>(extra);
}

float EnemyHorde::ForPlayers(float count, int players) { return ClampCount(count * PlayersFactor(players)); }

int EnemyHorde::PlayersInPlay() { return Constants::IS_TWO_PLAYER ? 2 : 1; }

Routine EnemyHorde::Release(Params params) {
  co_await Wait(kDelay);
  if (params.enemies.empty() || params.spawn_points.empty()) co_return;
  const float count = ForPlayers(params.count, PlayersInPlay());
  // A count of 2 with two players becomes 3.5, which releases four. A draw that hits an empty
  // reference spawns nothing but still uses up its turn and its wait.
  for (int n = 0; static_cast<float>(n) < count; ++n) {
    const Object* tmpl = params.enemies[Random::Range(0, static_cast<int>(params.enemies.size()))].Get();
    const Object* point = params.spawn_points[Random::Range(0, static_cast<int>(params.spawn_points.size()))].Get();
    if (tmpl && point) {
      const Transform& at = point->GetTransform();
      if (Object* enemy = SimplePool::Spawn(tmpl, at.Position(), at.Rotation())) {
        EnemySpawnSetup::Parent(*enemy, params.ignore_target_level);
        EnemySpawnSetup::Provoke(*enemy, params.attack_immediately, params.health);
      }
    }
    co_await Wait(params.timer);
  }
}

}  // namespace zr
