/*
 * Measures a mono clip's length, levels, loop seam and strongest frequency, and formats them as
 * one line of text. The levels come from one pass over the samples; the frequency is the largest
 * bin of power spectra summed over overlapping windows. An empty clip or a non-positive sample
 * rate gives the default result.
 */
#include "clip_analysis.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <vector>

namespace zr::synth {
namespace {

// The threshold and the floor meet, as 20 * log10(1e-6) is -120, and silence never reaches the
// logarithm.
double ToDb(double amplitude) { return amplitude > 1e-6 ? 20.0 * std::log10(amplitude) : -120.0; }

// Works in place and needs a power-of-two length, since each stage doubles the block size.
void Fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  // Bit-reversed order: with n = 8, i = 1 pairs with j = 4, and i < j keeps a pair from being
  // swapped back.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1.0;
      for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
        const auto u = a[i + k];
        const auto v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

}  // namespace

ClipAnalysis ClipAnalysis::Of(const MonoClip& clip) {
  ClipAnalysis a;
  const auto& s = clip.samples;
  if (s.empty() || clip.sample_rate <= 0) return a;
  a.seconds = static_cast<double>(s.size()) / clip.sample_rate;
  double peak = 0.0, sum = 0.0;
  for (float v : s) {
    peak = std::max(peak, static_cast<double>(std::abs(v)));
    sum += static_cast<double>(v) * v;
    if (std::abs(v) >= 32767.0f / 32768.0f) ++a.clipped_samples;
  }
  a.peak_db = ToDb(peak);
  a.rms_db = ToDb(std::sqrt(sum / static_cast<double>(s.size())));
  a.seam = peak > 0.0 ? std::abs(s.back() - s.front()) / peak : 0.0;

  // Averaged spectrum over Hann windows of 4096 samples (the whole clip, zero-padded
  // when shorter).
  constexpr std::size_t kWindow = 4096;
  std::vector<double> power(kWindow / 2, 0.0);
  // Only full windows follow the first: 10000 samples give starts 0, 2048 and 4096, and the tail
  // past 8192 is left out.
  for (std::size_t begin = 0; begin == 0 || begin + kWindow <= s.size(); begin += kWindow / 2) {
    std::vector<std::complex<double>> frame(kWindow);
    for (std::size_t i = 0; i < kWindow && begin + i < s.size(); ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / (kWindow - 1));
      frame[i] = s[begin + i] * hann;
    }
    Fft(frame);
    for (std::size_t k = 0; k < power.size(); ++k) power[k] += std::norm(frame[k]);
  }
  const double bin_hz = static_cast<double>(clip.sample_rate) / kWindow;
  // Skips bins below 20 Hz so a constant offset cannot win; at 44100 Hz a bin is about 10.8 Hz
  // wide and the search starts at bin 2.
  const std::size_t lowest = static_cast<std::size_t>(std::ceil(20.0 / bin_hz));
  const auto best = std::max_element(power.begin() + static_cast<std::ptrdiff_t>(lowest), power.end());
  a.dominant_hz = static_cast<double>(best - power.begin()) * bin_hz;
  return a;
}

std::string ClipAnalysis::ToString() const {
  char line[200];
  std::snprintf(line, sizeof line,
                "length %6.3f s  peak %6.1f dBFS  rms %6.1f dBFS  dominant %6.0f Hz  clipped %d  seam %.3f", seconds,
                peak_db, rms_db, dominant_hz, clipped_samples, seam);
  return line;
}

}  // namespace zr::synth
