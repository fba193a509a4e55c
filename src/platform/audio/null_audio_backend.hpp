#pragma once

#include <functional>
#include <unordered_map>

#include "platform/audio/audio_backend.hpp"

namespace zr {

// The silent output of headless runs and machines without a sound device. It keeps
// the timing of a real device, by the clock it is given (the engine's real time by
// default): a voice plays for the clip's length over its pitch, so "is playing"
// turns false when a real device would have finished it.
class NullAudioBackend : public AudioBackend {
 public:
  static constexpr int kVoiceLimit = 256;

  explicit NullAudioBackend(std::function<double()> clock = {});

  const char* Name() const override { return "null"; }
  int VoiceLimit() const override { return kVoiceLimit; }
  Voice Start(const AudioClip& clip, const VoiceSettings& settings) override;
  void Change(Voice voice, const VoiceSettings& settings) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;

 private:
  struct Playing {
    double length = 0.0;
    // Clip seconds played up to `since` (clock time), at `pitch` from then on.
    double played = 0.0;
    double since = 0.0;
    float pitch = 1.0f;
    bool loop = false;
  };

  double Now() const;

  std::function<double()> m_clock;
  std::unordered_map<Voice, Playing> m_voices;
  Voice m_next = 1;
};

}  // namespace zr
