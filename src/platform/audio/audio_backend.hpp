#pragma once

#include <cstdint>

namespace zr {

class AudioClip;

// What a voice sounds like now: gain already includes the source volume, its output
// group's volume and every mute.
struct VoiceSettings {
  float gain = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
};

// A sound output: plays clips on voices. The audio system decides which voices to
// start, steal and stop; a backend only carries them out.
class AudioBackend {
 public:
  // 0 is never a voice.
  using Voice = std::uint64_t;

  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;
  // How many voices may sound at once.
  virtual int VoiceLimit() const = 0;
  // Starts the clip from its beginning; 0 when no voice is free.
  virtual Voice Start(const AudioClip& clip, const VoiceSettings& settings) = 0;
  virtual void Change(Voice voice, const VoiceSettings& settings) = 0;
  virtual void Stop(Voice voice) = 0;
  // False once the voice was stopped or a clip that does not loop has run out.
  virtual bool IsPlaying(Voice voice) const = 0;
};

}  // namespace zr
