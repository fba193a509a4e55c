/*
 * Reads an optional number from the recipe root and admits just two exact values.
 */
#include "sample_rate.hpp"

#include "recipe_node.hpp"

namespace zr::synth {

int ParseSampleRate(const RecipeNode& root) {
  if (!root.Has("sample_rate")) return 22050;
  const RecipeNode node = root.Child("sample_rate");
  const double rate = node.Number();
  // Compared before the cast, so 44100.5 fails instead of truncating to 44100.
  if (rate != 22050 && rate != 44100) node.Fail("sample rate must be 22050 or 44100");
  return static_cast<int>(rate);
}

}  // namespace zr::synth
