#pragma once

namespace zr {

class Object;

// What every spawner does to an enemy it brings into play: put it where the level's
// kill-all goal counts it, provoke it, and override its health.
class EnemySpawnSetup {
 public:
  // The level goal's enemy container; none without a goal in the scene.
  static Object* EnemyContainer();
  // Under the container unless `ignore_target_level` (then under `fallback_parent`,
  // which may be none: a top-level object).
  static void Parent(Object& enemy, bool ignore_target_level, Object* fallback_parent = nullptr);
  // Once active: with `attack_immediately` a zombie goes for the nearest living
  // player; a `health` above 0 becomes its base and current health.
  static void Provoke(Object& enemy, bool attack_immediately, int health);
};

}  // namespace zr
