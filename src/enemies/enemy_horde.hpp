#pragma once

#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace zr {

class Object;

// A horde as traps and the boss's roar release it: a second after the call, `count`
// random enemies from the templates at random spawn points, `timer` seconds apart,
// each put where the level goal counts it, provoked and given a health override.
class EnemyHorde {
 public:
  static constexpr float kDelay = 1.0f;
  static constexpr float kMaxCount = 100.0f;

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
  // The release; start it as a routine of the component that calls the horde.
  static Routine Release(Params params);
};

}  // namespace zr
