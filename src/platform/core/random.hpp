#pragma once

#include <cstdint>

#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"

namespace zr {

// The one random generator of the whole game, so that a seed replays a run exactly.
// The mapping from generator output to ranges is our own (not the standard library's
// distributions), so a seed gives the same numbers on every platform.
class Random {
 public:
  static void Seed(std::uint32_t seed);
  // While locked (a seeded replay), game code cannot reseed the generator.
  static void LockSeed(bool locked);
  static bool IsSeedLocked();
  // Reseeds unless locked; used by game code that seeds from the clock.
  static void SeedFromGame(std::uint32_t seed);

  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform over min .. max-1; an empty range (max <= min) returns min.
  static int Range(int min, int max);
  // Uniform in [0, 1].
  static float Value();
  static bool Chance();
  static Vector2 InsideUnitCircle();
  static Vector3 InsideUnitSphere();
  static std::uint32_t NextUInt();
};

}  // namespace zr
