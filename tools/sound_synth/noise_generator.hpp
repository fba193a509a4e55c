#pragma once

#include <cstdint>

namespace zr::synth {

// A small fixed generator (SplitMix64) so the same recipe renders the same bytes on
// every machine and every build.
class NoiseGenerator {
 public:
  explicit NoiseGenerator(std::uint64_t seed) : m_state(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in [-1, 1).
  double Bipolar() { return static_cast<double>(Next() >> 11) * (2.0 / 9007199254740992.0) - 1.0; }

  // Mixes several numbers into one seed, so each layer and each note has its own stream.
  static std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
    NoiseGenerator g(a ^ (b * 0xD6E8FEB86659FD93ull));
    return g.Next();
  }

 private:
  std::uint64_t m_state;
};

}  // namespace zr::synth
