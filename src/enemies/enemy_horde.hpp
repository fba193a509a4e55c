#pragma once

#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace zr {

class Object;

// A horde as traps, waves and the boss's roar release it: a second after the call,
// `count` random enemies from the templates at random spawn points, `timer` seconds
// apart, each put where the level goal counts it, provoked and given a health
// override. A second player in play makes every horde bigger by `kExtraPlayerShare`,
// since two players kill about twice as fast.
class EnemyHorde {
 public:
  static constexpr float kDelay = 1.0f;
  static constexpr float kMaxCount = 100.0f;
  static constexpr float kExtraPlayerShare = 0.75f;

  struct Params {
    std::vector<Ref<Object>> enemies;
    std::vector<Ref<Object>> spawn_points;
    float timer = 0.3f;
    // A float: a count of 2.5 releases three (0, 1 and 2 are below it).
    float count = 1.0f;
    bool attack_immediately = true;
    bool ignore_target_level = false;
    int health = 0;
  };

  // A negative count becomes 1, one above 100 becomes 100.
  static float ClampCount(float count);
  // How much more a horde (or the boss that calls them) is for `players` in play.
  static float PlayersFactor(int players);
  // The count for `players` players in play (one or two), clamped.
  static float ForPlayers(float count, int players);
  // How many players the game is played by: 1, or 2 in a two-player game.
  static int PlayersInPlay();
  // The release; start it as a routine of the component that calls the horde.
  static Routine Release(Params params);
};

}  // namespace zr
