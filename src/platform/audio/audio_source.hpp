#pragma once

#include <string>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// Plays one clip, flat (not placed in the world), on the voices of the audio system.
// Play restarts the clip's main voice without cutting its one-shots; PlayOneShot
// plays the clip once more on top, with the pitch and volume the source has at that
// moment; Stop ends the main voice. The source counts as playing while any of its
// voices sounds. Volume, pitch and loop flag changes reach the main voice at once;
// mute and output group reach every voice. Switching the source off stops it all.
class AudioSource : public Component {
  ZR_CLASS(AudioSource)
 public:
  static void Describe(Fields<AudioSource>& f);

  AudioClip* Clip() const { return m_clip; }
  // Stops the main voice of the old clip.
  void SetClip(AudioClip* clip);
  const std::string& OutputGroup() const { return m_output_group; }
  void SetOutputGroup(std::string group);
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop);
  bool Mute() const { return m_mute; }
  void SetMute(bool mute);
  // 0..1.
  float Volume() const { return m_volume; }
  void SetVolume(float volume);
  // Playback speed: 0.5 sounds an octave lower and twice as long.
  float Pitch() const { return m_pitch; }
  void SetPitch(float pitch);

  void Play();
  // `volume_scale` multiplies the source's volume for this voice only.
  void PlayOneShot(float volume_scale = 1.0f);
  void Stop();
  bool IsPlaying() const;

  void OnDisable() override;

 private:
  AudioSystem* System() const;

  AudioClip* m_clip = nullptr;
  std::string m_output_group;
  bool m_loop = false;
  bool m_mute = false;
  float m_volume = 1.0f;
  float m_pitch = 1.0f;
  AudioSystem::VoiceId m_main_voice = 0;
};

}  // namespace zr
