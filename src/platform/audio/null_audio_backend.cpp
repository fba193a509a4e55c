/*
 * Simulates playback by arithmetic on a clock. Each voice stores the clip seconds it had played at
 * its last change, and IsPlaying works out the present position from that on demand. A voice that
 * runs out is not removed at that moment: its entry stays until Stop erases it or Start finds the
 * table full.
 */
#include "platform/audio/null_audio_backend.hpp"

#include <cmath>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/time.hpp"

namespace zr {

NullAudioBackend::NullAudioBackend(std::function<double()> clock) : m_clock(std::move(clock)) {}

double NullAudioBackend::Now() const { return m_clock ? m_clock() : Time::RealTime(); }

AudioBackend::Voice NullAudioBackend::Start(const AudioClip& clip, const VoiceSettings& settings) {
  if (static_cast<int>(m_voices.size()) >= kVoiceLimit) {
    // Forget voices that have run out before refusing.
    std::erase_if(m_voices, [this](const auto& v) { return !IsPlaying(v.first); });
    if (static_cast<int>(m_voices.size()) >= kVoiceLimit) return 0;
  }
  const Voice id = m_next++;
  m_voices[id] = Playing{clip.Length(), 0.0, Now(), settings.pitch, settings.loop};
  return id;
}

void NullAudioBackend::Change(Voice voice, const VoiceSettings& settings) {
  auto it = m_voices.find(voice);
  if (it == m_voices.end()) return;
  Playing& p = it->second;
  const double now = Now();
  // Bank the time played at the old pitch before the new one takes over: 2 s at pitch 1.5 add 3
  // clip seconds.
  p.played += (now - p.since) * p.pitch;
  p.since = now;
  // A loop let go finishes the pass it is in.
  if (p.loop && !settings.loop && p.length > 0.0) p.played = std::fmod(p.played, p.length);
  p.pitch = settings.pitch;
  p.loop = settings.loop;
}

void NullAudioBackend::Stop(Voice voice) { m_voices.erase(voice); }

bool NullAudioBackend::IsPlaying(Voice voice) const {
  auto it = m_voices.find(voice);
  if (it == m_voices.end()) return false;
  const Playing& p = it->second;
  if (p.loop) return true;
  return p.played + (Now() - p.since) * p.pitch < p.length;
}

}  // namespace zr
