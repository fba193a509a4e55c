#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/audio/audio_source.hpp"
#include "platform/core/singleton.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The one place that plays audio. When created it loads every clip of the sound and
// music folders and gives each its own child object ("Sound: x" / "Music: x") with one
// audio source, so playing never creates objects; from then on clips are played by
// name. Music tracks cross-fade: a new track rises from silence while the previous one
// falls and stops below 0.05. A name that is not a loaded clip plays nothing.
class SoundManager : public Singleton<SoundManager> {
  ZR_CLASS(SoundManager)
 public:
  static void Describe(Fields<SoundManager>& f);

  // The manager of the run, made on first use; none while the game quits.
  static SoundManager* Get() { return Instance(); }

  void OnCreate() override;
  // The fader runs after every other per-frame update.
  void OnLateUpdate() override;

  // Sound effects; each plays only while the sound volume is above 0.01.
  // Restarts the clip from its beginning at `pitch`.
  void PlaySound(std::string_view name, float pitch = 1.0f);
  void PlaySound(int key, float pitch = 1.0f);
  // Starts the clip only when it is not already playing.
  void PlaySoundFull(std::string_view name, float pitch = 1.0f);
  void PlaySoundFull(int key, float pitch = 1.0f);
  void PlaySoundFull(std::string_view name, float pitch, float volume);
  // Plays the clip once more on top of what its source plays. A volume given stays on
  // the source until the next call that sets one, or the next SoundVolume.
  void PlaySoundOneShoot(std::string_view name, float pitch = 1.0f);
  void PlaySoundOneShoot(int key, float pitch = 1.0f);
  void PlaySoundOneShoot(std::string_view name, float pitch, float volume);
  void PlaySoundOneShoot(int key, float pitch, float volume);

  // Starts a track with a cross-fade; a track already playing is left as it is.
  void PlayMusic(std::string_view name, bool loop);
  void PlayMusic(int key, bool loop);
  void StopMusic(std::string_view name);
  void StopMusic(int key);
  void StopCurrentMusic();

  void SoundVolume(float volume);
  void MusicVolume(float volume);
  void MuteSound(bool mute);
  void MuteMusic(bool mute);
  float GetSoundVolume() const { return m_sound_volume; }
  float GetMusicVolume() const { return m_music_volume; }

  // 0 for a name that is not loaded.
  int GetKeySound(std::string_view name) const;
  int GetKeyMusic(std::string_view name) const;
  // The source of a loaded clip, or none.
  AudioSource* SoundSource(std::string_view name) const;
  AudioSource* MusicSource(std::string_view name) const;
  AudioSource* CurrentMusic() const { return m_current; }
  int SoundCount() const { return static_cast<int>(m_sounds_map.size()); }
  int MusicCount() const { return static_cast<int>(m_musics_map.size()); }
  // How fast music cross-fades (volume per second).
  void SetFadeSpeed(float speed) { m_fade_speed = speed; }

 private:
  // One child object and source per clip of `folder`, keyed 1, 2, 3... in load order.
  void LoadKind(const std::string& folder, const std::string& prefix, bool music,
                std::unordered_map<std::string, int>& keys, std::map<int, AudioSource*>& sources);
  AudioSource* SoundByKey(int key) const;
  AudioSource* MusicByKey(int key) const;
  bool SoundAllowed() const { return m_sound_volume > 0.01f; }

  std::string m_main_folder = "GameSounds";
  std::string m_sound_folder = "Sounds";
  std::string m_music_folder = "Music";
  float m_fade_speed = 3.0f;
  std::string m_music_group = "Music";
  std::string m_sound_group = "Sound";
  bool m_mute_music = false;
  bool m_mute_sound = false;

  float m_music_volume = 1.0f;
  float m_sound_volume = 1.0f;
  std::unordered_map<std::string, int> m_sounds_key;
  std::map<int, AudioSource*> m_sounds_map;
  std::unordered_map<std::string, int> m_musics_key;
  std::map<int, AudioSource*> m_musics_map;
  AudioSource* m_current = nullptr;
  AudioSource* m_last = nullptr;
};

}  // namespace zr
