#pragma once

#include <string>

#include "mono_clip.hpp"

namespace zr::synth {

// What a rendered clip measures: to compare loudness across clips and catch clipping
// without listening to each one.
struct ClipAnalysis {
  double seconds = 0.0;
  double peak_db = -120.0;
  double rms_db = -120.0;
  double dominant_hz = 0.0;  // strongest frequency of the averaged spectrum
  int clipped_samples = 0;   // at full scale
  // Jump between the last and the first sample, as a share of the peak: a loop seam.
  double seam = 0.0;

  static ClipAnalysis Of(const MonoClip& clip);
  std::string ToString() const;
};

}  // namespace zr::synth
