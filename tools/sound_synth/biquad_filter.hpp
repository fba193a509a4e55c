#pragma once

namespace zr::synth {

enum class FilterType { LowPass, HighPass, BandPass };

// A second-order filter (the audio-EQ cookbook forms). The cutoff may move while it
// runs; the state is kept, so a sweep does not click.
class BiquadFilter {
 public:
  BiquadFilter(FilterType type, double q) : m_type(type), m_q(q) {}

  void SetCutoff(double cutoff_hz, double sample_rate);
  double Process(double x);

 private:
  FilterType m_type;
  double m_q;
  double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
  double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

}  // namespace zr::synth
