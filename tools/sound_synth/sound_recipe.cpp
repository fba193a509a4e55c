/*
 * Parsing checks the recipe and fills a SoundRecipe, which rendering then reads without changing.
 * Rendering adds each layer's voice into one shared buffer and sets the peak last, once the whole
 * sum is known. A layer's index is mixed into its noise seed, so reordering layers can change the
 * sound.
 */
#include "sound_recipe.hpp"

#include <algorithm>
#include <cmath>

#include "noise_generator.hpp"
#include "recipe_node.hpp"
#include "sample_rate.hpp"

namespace zr::synth {

SoundRecipe SoundRecipe::Parse(const RecipeNode& root) {
  root.ExpectObject({"comment", "sample_rate", "seed", "peak_db", "layers"});
  SoundRecipe recipe;
  recipe.m_sample_rate = ParseSampleRate(root);
  recipe.m_seed = static_cast<std::uint64_t>(root.NumberIn("seed", 1, 0, 4294967295.0));
  recipe.m_peak_db = root.NumberIn("peak_db", -3.0, -40.0, 0.0);
  const RecipeNode layers = root.Child("layers");
  for (const RecipeNode& layer : layers.Elements()) recipe.m_layers.push_back(Layer::Parse(layer, true));
  if (recipe.m_layers.empty()) layers.Fail("a sound needs at least one layer");
  return recipe;
}

MonoClip SoundRecipe::Render() const {
  MonoClip clip;
  clip.sample_rate = m_sample_rate;
  for (std::size_t i = 0; i < m_layers.size(); ++i) {
    const Layer& layer = m_layers[i];
    const std::vector<float> voice =
        layer.Render(m_sample_rate, *layer.Duration(), 1.0, NoiseGenerator::Mix(m_seed, i));
    // A start of 0.5 s at 22050 Hz gives offset 11025.
    const auto offset = static_cast<std::size_t>(std::lround(layer.Start() * m_sample_rate));
    // Grows but never shrinks the clip; new samples are zero, so gaps between layers stay silent.
    if (clip.samples.size() < offset + voice.size()) clip.samples.resize(offset + voice.size());
    for (std::size_t s = 0; s < voice.size(); ++s) clip.samples[offset + s] += voice[s];
  }
  clip.NormalisePeak(m_peak_db);
  return clip;
}

}  // namespace zr::synth
