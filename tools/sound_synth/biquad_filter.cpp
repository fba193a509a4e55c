/*
 * Derives the coefficients of a second-order low-, high- or band-pass filter and runs samples
 * through it one by one. SetCutoff writes only coefficients and Process only the sample history,
 * so calls may alternate freely. Before the first SetCutoff the defaults pass the input through
 * unchanged.
 */
#include "biquad_filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zr::synth {

void BiquadFilter::SetCutoff(double cutoff_hz, double sample_rate) {
  // Kept below Nyquist: at or above it the coefficients turn unstable.
  const double f = std::clamp(cutoff_hz, 10.0, sample_rate * 0.45);
  const double w = 2.0 * std::numbers::pi * f / sample_rate;
  const double cw = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * m_q);
  const double a0 = 1.0 + alpha;
  double b0 = 0, b1 = 0, b2 = 0;
  switch (m_type) {
    case FilterType::LowPass: b0 = (1.0 - cw) / 2.0, b1 = 1.0 - cw, b2 = (1.0 - cw) / 2.0; break;
    case FilterType::HighPass: b0 = (1.0 + cw) / 2.0, b1 = -(1.0 + cw), b2 = (1.0 + cw) / 2.0; break;
    case FilterType::BandPass:  // peak gain 1 at the centre
      b0 = alpha, b1 = 0.0, b2 = -alpha;
      break;
  }
  // Dividing by a0 here spares Process a division per sample.
  m_b0 = b0 / a0, m_b1 = b1 / a0, m_b2 = b2 / a0;
  m_a1 = -2.0 * cw / a0, m_a2 = (1.0 - alpha) / a0;
}

double BiquadFilter::Process(double x) {
  const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
  m_x2 = m_x1, m_x1 = x;
  m_y2 = m_y1, m_y1 = y;
  return y;
}

}  // namespace zr::synth
