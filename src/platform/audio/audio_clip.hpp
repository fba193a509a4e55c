#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/resource_loader.hpp"

namespace zr {

// A sound in a WAV or OGG file (any format libsndfile reads) below a resource root,
// played as 16-bit samples, mono or stereo (more channels are mixed down to mono). A
// field names one as {"clip": "GameSounds/Sounds/Shot"}.
//
// Loading reads only the file's format and length: the samples are decoded when an
// output asks for them (OpenAL once per buffer it makes), so the clips of a run (the
// sound manager loads every track and sound) hold no decoded sound of their own, and a
// silent run decodes none.
class AudioClip {
 public:
  const std::string& ResourcePath() const { return m_resource_path; }
  // The file name without extension, which is what the game plays it by.
  std::string Name() const;
  std::string DumpName() const { return m_resource_path; }
  int SampleRate() const { return m_sample_rate; }
  int Channels() const { return m_channels; }
  std::size_t Frames() const { return m_frames; }
  // Seconds at pitch 1.
  double Length() const { return m_sample_rate ? static_cast<double>(Frames()) / m_sample_rate : 0.0; }
  // Decoded from the file now, interleaved by channel; empty (and logged) when the file
  // can no longer be read.
  std::vector<std::int16_t> Samples() const;

  // Shared for the whole run; none (and a logged reason) when missing or unreadable.
  static AudioClip* Load(std::string_view path);
  static std::unique_ptr<AudioClip> ReadFile(const std::string& file, std::string resource_path);

 private:
  std::string m_file;
  std::string m_resource_path;
  int m_sample_rate = 0;
  int m_channels = 0;  // as played: the file's, or 1 for more than two
  std::size_t m_frames = 0;
};

template <>
struct ResourceLoader<AudioClip> {
  static constexpr const char* kReferenceKey = "clip";
  static AudioClip* Load(std::string_view path) { return AudioClip::Load(path); }
};

}  // namespace zr
