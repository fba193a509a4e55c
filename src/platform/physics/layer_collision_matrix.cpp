/*
 * Keeps one 32-bit mask per layer, where bit n tells whether the layer touches layer n. Load
 * starts from full masks and only clears bits, first for "ignore" and then for "only". Changes go
 * through SetCollides, which writes both layers' masks, so the relation stays symmetric.
 */
#include "platform/physics/layer_collision_matrix.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"
#include "platform/data/project_settings.hpp"

namespace zr {
namespace {

bool ValidLayer(int layer) { return layer >= 0 && layer < LayerCollisionMatrix::kLayerCount; }

// Gives -1 for a value that is no string, so callers treat it like an unknown name.
int LayerByName(const nlohmann::json& name) {
  if (!name.is_string()) {
    Log::Error("ProjectSettings /collisions: a layer name must be a string");
    return -1;
  }
  const int layer = ProjectSettings::NameToLayer(name.get<std::string>());
  if (layer < 0) Log::Error("ProjectSettings /collisions: unknown layer '" + name.get<std::string>() + "'");
  return layer;
}

}  // namespace

LayerCollisionMatrix::LayerCollisionMatrix() { m_masks.fill(0xffffffffu); }

void LayerCollisionMatrix::Load(const nlohmann::json& section) {
  // Refilled before any check, so a null or malformed section leaves everything touching rather
  // than the previous rules.
  m_masks.fill(0xffffffffu);
  if (section.is_null()) return;
  if (!section.is_object()) {
    Log::Error("ProjectSettings /collisions: expected an object");
    return;
  }
  if (auto it = section.find("ignore"); it != section.end()) {
    for (const auto& pair : *it) {
      if (!pair.is_array() || pair.size() != 2) {
        Log::Error("ProjectSettings /collisions/ignore: expected pairs of layer names");
        continue;
      }
      const int a = LayerByName(pair[0]);
      // Both names are looked up before either is tested, so two bad names are both logged.
      const int b = LayerByName(pair[1]);
      if (a >= 0 && b >= 0) SetCollides(a, b, false);
    }
  }
  if (auto it = section.find("only"); it != section.end() && it->is_object()) {
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
      const int layer = LayerByName(entry.key());
      if (layer < 0 || !entry.value().is_array()) continue;
      std::uint32_t allowed = 0;
      for (const auto& name : entry.value()) {
        const int other = LayerByName(name);
        if (other >= 0) allowed |= 1u << other;
      }
      // Clears each layer not listed, the layer itself included. With two "only" entries a pair
      // survives only if both allow it, and a listed pair that "ignore" switched off stays off.
      for (int other = 0; other < kLayerCount; ++other) {
        if (!(allowed & (1u << other))) SetCollides(layer, other, false);
      }
    }
  }
}

LayerCollisionMatrix LayerCollisionMatrix::FromProjectSettings() {
  LayerCollisionMatrix m;
  m.Load(ProjectSettings::Section("collisions"));
  return m;
}

bool LayerCollisionMatrix::Collides(int layer_a, int layer_b) const {
  // A layer outside 0 to 31 has no mask and touches everything; this also keeps the index and the
  // shift in range.
  if (!ValidLayer(layer_a) || !ValidLayer(layer_b)) return true;
  return (m_masks[static_cast<std::size_t>(layer_a)] >> layer_b) & 1u;
}

void LayerCollisionMatrix::SetCollides(int layer_a, int layer_b, bool collides) {
  // Out-of-range layers are ignored, so Collides keeps answering true for them.
  if (!ValidLayer(layer_a) || !ValidLayer(layer_b)) return;
  auto set = [collides](std::uint32_t& mask, int bit) {
    if (collides) {
      mask |= 1u << bit;
    } else {
      mask &= ~(1u << bit);
    }
  };
  set(m_masks[static_cast<std::size_t>(layer_a)], layer_b);
  set(m_masks[static_cast<std::size_t>(layer_b)], layer_a);
}

std::uint32_t LayerCollisionMatrix::Mask(int layer) const {
  return ValidLayer(layer) ? m_masks[static_cast<std::size_t>(layer)] : 0xffffffffu;
}

}  // namespace zr
