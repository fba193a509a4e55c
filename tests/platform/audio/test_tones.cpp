/*
 * Writes sine tones to disk for the audio tests and measures what was played back. A test takes
 * the generated root first, which registers it as a resource root on first use, then writes tones
 * beneath it and loads them by resource path. The measuring functions read the half-open range
 * from begin to end and divide by its length, so the range must not be empty.
 */
#include "test_tones.hpp"

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>

#include "platform/data/resources.hpp"

namespace zr::test {

void WriteTone(const std::string& file, double frequency, double seconds, int sample_rate, int channels,
               double amplitude) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  SF_INFO info{};
  info.samplerate = sample_rate;
  info.channels = channels;
  info.format = file.ends_with(".ogg") ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!sf) throw std::runtime_error("cannot write " + file + ": " + sf_strerror(nullptr));
  // Partial frames are cut off: 0.125 s at 44100 Hz gives 5512 frames, not 5512.5.
  const auto frames = static_cast<std::size_t>(seconds * sample_rate);
  std::vector<float> data(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < frames; ++i) {
    const float v = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / sample_rate));
    // Channels are interleaved: with two of them, frame 3 fills slots 6 and 7.
    for (int c = 0; c < channels; ++c) data[i * static_cast<std::size_t>(channels) + c] = v;
  }
  sf_writef_float(sf, data.data(), static_cast<sf_count_t>(frames));
  sf_close(sf);
}

namespace {
// Removed again when the test process ends.
struct TemporaryRoot {
  TemporaryRoot()
      : path((std::filesystem::temp_directory_path() / ("zr-sound-tests-" + std::to_string(::getpid()))).string()) {
    // Process ids get reused, so a folder left by a process that ended without cleanup is emptied
    // first.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    Resources::AddRoot(path);
  }
  ~TemporaryRoot() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};
}  // namespace

const std::string& GeneratedSoundRoot() {
  static const TemporaryRoot root;
  return root.path;
}

double ToneAmplitude(const std::vector<float>& samples, std::size_t begin, std::size_t end, double frequency,
                     int sample_rate) {
  const double w = 2.0 * std::numbers::pi * frequency / sample_rate;
  const double coeff = 2.0 * std::cos(w);
  double s1 = 0.0, s2 = 0.0;
  for (std::size_t i = begin; i < end; ++i) {
    const double s0 = samples[i] + coeff * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
  // Over N samples a sine of amplitude A gives a magnitude near A * N / 2, so 0.5 over 1000
  // samples yields 250 and comes back as 0.5. Rounding can push the power just below zero, which
  // the square root could not take.
  return 2.0 * std::sqrt(std::max(0.0, power)) / static_cast<double>(end - begin);
}

double Rms(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
  double sum = 0.0;
  for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(end - begin));
}

}  // namespace zr::test
