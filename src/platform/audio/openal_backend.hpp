#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.hpp"

namespace zr {

// Sound through OpenAL Soft: one OpenAL source per voice, taken from a pool made when
// the device opens, and one buffer per clip, made on its first play. Every voice is
// flat (relative to the listener, at its position). Buffers of short clips (sounds)
// stay for the run; those of long ones (music) go when another long clip starts and
// nothing plays them, so only the tracks sounding and the one fading out are kept.
class OpenAlBackend : public AudioBackend {
 public:
  ~OpenAlBackend() override;

  // The system's default output; none (logged) when there is no device.
  static std::unique_ptr<OpenAlBackend> OpenDevice(int max_voices);
  // A device that mixes only when asked, into memory: mono 32-bit float frames at
  // `sample_rate`. For checks of what was really mixed.
  static std::unique_ptr<OpenAlBackend> OpenLoopback(int sample_rate, int max_voices);
  // Loopback devices only: mixes the next `frames` frames.
  std::vector<float> Render(int frames);

  static constexpr double kLongestKeptSeconds = 8.0;

  const char* Name() const override { return "openal"; }
  // Buffers made and not yet released.
  std::size_t BufferCount() const { return m_buffers.size(); }
  int VoiceLimit() const override { return static_cast<int>(m_sources.size()); }
  Voice Start(const AudioClip& clip, const VoiceSettings& settings) override;
  void Change(Voice voice, const VoiceSettings& settings) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;

 private:
  struct Source {
    ALuint id = 0;
    Voice voice = 0;
  };

  OpenAlBackend(ALCdevice* device, bool loopback);
  bool MakeContext(const ALCint* attributes, int max_voices);
  ALuint BufferFor(const AudioClip& clip);
  void ReleaseQuietLongBuffers();
  // The source carrying `voice`, or none when the voice is over.
  const Source* Find(Voice voice) const;
  bool Sounding(const Source& source) const;
  // OpenAL calls go to the current context; another engine may have made its own.
  void Use() const;
  void Apply(ALuint source, const VoiceSettings& settings);

  ALCdevice* m_device = nullptr;
  ALCcontext* m_context = nullptr;
  bool m_loopback = false;
  std::vector<Source> m_sources;
  std::unordered_map<const AudioClip*, ALuint> m_buffers;
  Voice m_next = 1;
};

}  // namespace zr
