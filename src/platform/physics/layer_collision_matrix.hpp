#pragma once

#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace zr {

// Which pairs of layers touch each other. Everything touches by default; the
// "collisions" section of the project settings switches pairs off:
//
//   "collisions": {
//     "ignore": [["BulletPlayer", "Player"], ...],   // these pairs never touch
//     "only":   {"Trigger": ["Player"]}               // this layer touches only these
//   }
//
// Unknown layer names are logged and skipped. Queries do not use the matrix: they
// take their own layer masks.
class LayerCollisionMatrix {
 public:
  static constexpr int kLayerCount = 32;

  LayerCollisionMatrix();
  // Rebuilds from a "collisions" section (null means: everything touches).
  void Load(const nlohmann::json& section);
  // The project's matrix, from the "collisions" section of the project settings.
  static LayerCollisionMatrix FromProjectSettings();

  bool Collides(int layer_a, int layer_b) const;
  void SetCollides(int layer_a, int layer_b, bool collides);
  // The layers `layer` touches, as a mask.
  std::uint32_t Mask(int layer) const;

 private:
  std::array<std::uint32_t, kLayerCount> m_masks{};
};

}  // namespace zr
