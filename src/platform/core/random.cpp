/*
 * Draws all random values from one shared generator, so results depend on the seed and on the
 * exact order of calls. Locking blocks only SeedFromGame; Seed still takes effect.
 */
#include "platform/core/random.hpp"

#include <random>

namespace zr {
namespace {

struct RandomState {
  std::mt19937 engine{12345u};
  bool locked = false;
};

RandomState& State() {
  static RandomState state;
  return state;
}

}  // namespace

void Random::Seed(std::uint32_t seed) { State().engine.seed(seed); }
void Random::LockSeed(bool locked) { State().locked = locked; }
bool Random::IsSeedLocked() { return State().locked; }

void Random::SeedFromGame(std::uint32_t seed) {
  if (!State().locked) Seed(seed);
}

std::uint32_t Random::NextUInt() { return static_cast<std::uint32_t>(State().engine()); }

float Random::Value() {
  // 24 bits of mantissa, scaled so that both 0 and 1 can come out.
  return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits first, as max - min can overflow int. For Range(0, 10) the span is 10 and
  // the limit 4294967290, so the top 6 generator values are redrawn.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Rejection sampling keeps the distribution uniform for any span.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t r;
  do {
    r = NextUInt();
  } while (r >= limit);
  return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

bool Random::Chance() { return (NextUInt() & 1u) != 0; }

// Points outside the circle are redrawn, which keeps the density even but makes the number of
// generator steps vary.
Vector2 Random::InsideUnitCircle() {
  for (;;) {
    const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::InsideUnitSphere() {
  for (;;) {
    const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

}  // namespace zr
