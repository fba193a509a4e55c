#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "biquad_filter.hpp"
#include "envelope.hpp"

namespace zr::synth {

class RecipeNode;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// One voice of a sound: an oscillator (or noise) shaped by an envelope, with an optional
// pitch slide, vibrato, tremolo, a filter whose cutoff may sweep, distortion and a bit
// crusher. A sound mixes several layers; a music instrument is a set of layers played
// at each note's pitch.
class Layer {
 public:
  // `needs_duration`: a sound effect's layer says how long it is held; an instrument's
  // layer may leave it to the note length.
  static Layer Parse(const RecipeNode& node, bool needs_duration);

  double Start() const { return m_start; }
  std::optional<double> Duration() const { return m_duration; }
  double Release() const { return m_envelope.Release(); }
  // Hz of the layer as written; notes transpose it.
  double Frequency() const { return m_freq; }

  // Samples of the layer held `gate` seconds (plus its release), with every frequency
  // multiplied by `pitch_ratio`.
  std::vector<float> Render(int sample_rate, double gate, double pitch_ratio, std::uint64_t seed) const;

 private:
  struct Modulation {
    double rate = 0.0;
    double depth = 0.0;
  };
  struct Filter {
    FilterType type = FilterType::LowPass;
    double cutoff = 1000.0;
    double cutoff_end = 1000.0;
    double q = 0.707;
  };

  Wave m_wave = Wave::Sine;
  double m_start = 0.0;
  std::optional<double> m_duration;
  double m_freq = 440.0;
  double m_freq_end = 440.0;
  std::optional<double> m_slide_time;
  double m_duty = 0.5;
  double m_gain = 1.0;
  Envelope m_envelope;
  Modulation m_vibrato;  // depth in semitones
  Modulation m_tremolo;  // depth 0..1 of the level
  std::optional<Filter> m_filter;
  double m_drive = 1.0;
  int m_crush_bits = 0;
  double m_crush_rate = 0.0;
};

}  // namespace zr::synth
