/*
 * Scales clips and moves them to and from audio files through libsndfile. Samples stay floating
 * point in memory and become 16-bit only on writing. File failures are thrown as runtime_error
 * with the file name in the message.
 */
#include "mono_clip.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace zr::synth {

void MonoClip::NormalisePeak(double peak_db) {
  float peak = 0.0f;
  for (float v : samples) peak = std::max(peak, std::abs(v));
  // Silence has no peak to divide by.
  if (peak <= 0.0f) return;
  // A target of -20 dB is 0.1, so a clip peaking at 0.5 gets a gain of 0.2.
  const float gain = static_cast<float>(std::pow(10.0, peak_db / 20.0)) / peak;
  for (float& v : samples) v *= gain;
}

void MonoClip::WriteWav(const std::string& file) const {
  SF_INFO info{};
  info.samplerate = sample_rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!sf) throw std::runtime_error("cannot write " + file + ": " + sf_strerror(nullptr));
  std::vector<std::int16_t> pcm(samples.size());
  // Clamping first keeps the rounded value within -32767 to 32767, so the cast cannot overflow.
  std::transform(samples.begin(), samples.end(), pcm.begin(),
                 [](float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); });
  const sf_count_t written = sf_write_short(sf, pcm.data(), static_cast<sf_count_t>(pcm.size()));
  sf_close(sf);
  if (written != static_cast<sf_count_t>(pcm.size())) throw std::runtime_error("short write to " + file);
}

MonoClip MonoClip::Read(const std::string& file) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf) throw std::runtime_error("cannot read " + file + ": " + sf_strerror(nullptr));
  std::vector<float> raw(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  const sf_count_t got = sf_readf_float(sf, raw.data(), info.frames);
  sf_close(sf);
  MonoClip clip;
  clip.sample_rate = info.samplerate;
  const auto channels = static_cast<std::size_t>(info.channels);
  // Sized by the frames actually read, so a short read gives a shorter clip without a silent tail.
  clip.samples.resize(static_cast<std::size_t>(got));
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    float sum = 0.0f;
    for (std::size_t c = 0; c < channels; ++c) sum += raw[i * channels + c];
    // Averaging instead of summing keeps the mix within the range of its channels.
    clip.samples[i] = sum / static_cast<float>(channels);
  }
  return clip;
}

}  // namespace zr::synth
