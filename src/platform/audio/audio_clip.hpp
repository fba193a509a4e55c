#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/resource_loader.hpp"

namespace zr {

// A sound loaded whole from a WAV or OGG file (any format libsndfile reads) below a
// resource root, as 16-bit samples, mono or stereo (more channels are mixed down to
// mono). A field names one as {"clip": "GameSounds/Sounds/Shot"}.
class AudioClip {
 public:
  const std::string& ResourcePath() const { return m_resource_path; }
  // The file name without extension, which is what the game plays it by.
  std::string Name() const;
  std::string DumpName() const { return m_resource_path; }
  int SampleRate() const { return m_sample_rate; }
  int Channels() const { return m_channels; }
  std::size_t Frames() const { return m_channels ? m_samples.size() / static_cast<std::size_t>(m_channels) : 0; }
  // Seconds at pitch 1.
  double Length() const { return m_sample_rate ? static_cast<double>(Frames()) / m_sample_rate : 0.0; }
  // Interleaved by channel.
  const std::vector<std::int16_t>& Samples() const { return m_samples; }

  // Shared for the whole run; none (and a logged reason) when missing or unreadable.
  static AudioClip* Load(std::string_view path);
  static std::unique_ptr<AudioClip> ReadFile(const std::string& file, std::string resource_path);

 private:
  std::string m_resource_path;
  int m_sample_rate = 0;
  int m_channels = 0;
  std::vector<std::int16_t> m_samples;
};

template <>
struct ResourceLoader<AudioClip> {
  static constexpr const char* kReferenceKey = "clip";
  static AudioClip* Load(std::string_view path) { return AudioClip::Load(path); }
};

}  // namespace zr
