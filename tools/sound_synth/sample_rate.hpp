#pragma once

namespace zr::synth {

class RecipeNode;

// The recipe's "sample_rate": 22050 (the default, small files) or 44100 for sounds
// whose sparkle needs the top octave.
int ParseSampleRate(const RecipeNode& root);

}  // namespace zr::synth
