#pragma once

#include <string>
#include <vector>

namespace zr::synth {

// A rendered sound: mono samples in [-1, 1] at one sample rate.
struct MonoClip {
  int sample_rate = 22050;
  std::vector<float> samples;

  // Scales the clip so its loudest sample sits at `peak_db` dBFS; a silent clip stays silent.
  void NormalisePeak(double peak_db);
  // Writes a 16-bit PCM WAV; the samples are rounded here, not by the library, so the
  // bytes do not depend on its dithering.
  void WriteWav(const std::string& file) const;
  // Reads any file libsndfile knows, mixing channels down to mono.
  static MonoClip Read(const std::string& file);
};

}  // namespace zr::synth
