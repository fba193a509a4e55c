/*
 * Holds the settings of one sound source and leaves the voices themselves to AudioSystem. The
 * setters, apart from SetClip, store the value before they ask for a refresh, because the system
 * reads it back from the source. The source keeps just the id of its main voice; its one-shots are
 * found by their owner.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& f) {
  f("m_clip", &AudioSource::m_clip);
  f("m_output_group", &AudioSource::m_output_group);
  f("m_loop", &AudioSource::m_loop);
  f("m_mute", &AudioSource::m_mute);
  f("m_volume", &AudioSource::m_volume);
  f("m_pitch", &AudioSource::m_pitch);
}

AudioSystem* AudioSource::System() const { return &Engine::Current().Module<AudioSystem>(); }

void AudioSource::SetClip(AudioClip* clip) {
  // Setting the same clip again returns before Stop, so a running sound is not cut.
  if (clip == m_clip) return;
  Stop();
  m_clip = clip;
}

void AudioSource::SetOutputGroup(std::string group) {
  m_output_group = std::move(group);
  System()->RefreshVoicesOf(*this);
}

void AudioSource::SetLoop(bool loop) {
  m_loop = loop;
  System()->RefreshVoicesOf(*this);
}

void AudioSource::SetMute(bool mute) {
  m_mute = mute;
  System()->RefreshVoicesOf(*this);
}

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  System()->RefreshVoicesOf(*this);
}

void AudioSource::SetPitch(float pitch) {
  m_pitch = pitch;
  System()->RefreshVoicesOf(*this);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Debug("AudioSource on '" + GetObject()->Path() + "' is switched off and cannot play");
    return;
  }
  AudioSystem* system = System();
  // An id whose voice is already gone matches nothing in StopVoice, so no check is needed first.
  system->StopVoice(m_main_voice);
  m_main_voice = system->StartVoice(*this, false);
}

void AudioSource::PlayOneShot(float volume_scale) {
  if (!IsActiveAndEnabled()) {
    Log::Debug("AudioSource on '" + GetObject()->Path() + "' is switched off and cannot play");
    return;
  }
  System()->StartVoice(*this, true, volume_scale);
}

void AudioSource::Stop() {
  if (m_main_voice) System()->StopVoice(m_main_voice);
  m_main_voice = 0;
}

bool AudioSource::IsPlaying() const { return System()->AnyVoicePlaying(*this); }

void AudioSource::OnDisable() {
  // Voices hold a plain pointer to this source, so none may remain once it is destroyed.
  System()->StopVoicesOf(*this);
  m_main_voice = 0;
}

}  // namespace zr
