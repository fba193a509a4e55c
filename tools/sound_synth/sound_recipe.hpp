#pragma once

#include <cstdint>
#include <vector>

#include "layer.hpp"
#include "mono_clip.hpp"

namespace zr::synth {

class RecipeNode;

// A sound effect: layers mixed together, each starting at its own time, then brought
// to one peak level (about -3 dBFS unless the recipe says otherwise).
class SoundRecipe {
 public:
  static SoundRecipe Parse(const RecipeNode& root);
  MonoClip Render() const;

 private:
  int m_sample_rate = 22050;
  std::uint64_t m_seed = 1;
  double m_peak_db = -3.0;
  std::vector<Layer> m_layers;
};

}  // namespace zr::synth
