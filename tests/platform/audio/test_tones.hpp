#pragma once

#include <string>
#include <vector>

namespace zr::test {

// A sine tone written with libsndfile: WAV (16-bit) or OGG Vorbis by the file's
// extension. Stereo files carry the same tone on both channels.
void WriteTone(const std::string& file, double frequency, double seconds, int sample_rate = 44100, int channels = 1,
               double amplitude = 0.5);

// A fresh resource root for generated sounds, added to the resource roots once per
// test process.
const std::string& GeneratedSoundRoot();

// Strength of one frequency in a stretch of samples (Goertzel), as an amplitude.
double ToneAmplitude(const std::vector<float>& samples, std::size_t begin, std::size_t end, double frequency,
                     int sample_rate);
double Rms(const std::vector<float>& samples, std::size_t begin, std::size_t end);

}  // namespace zr::test
