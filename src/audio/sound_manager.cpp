/*
 * Makes one AudioSource child for each clip in a music and a sound folder, then plays them by clip
 * name or number. A name is looked up to get an integer key, and the key to get the source; an
 * unknown name gives 0, which no source has, so the call does nothing. For music, PlayMusic moves
 * m_current to m_last and OnLateUpdate fades between the two. OnCreate fills the maps, so it has
 * to run before any lookup can succeed.
 */
#include "audio/sound_manager.hpp"

#include <algorithm>

#include "foundations/saved_game.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/resources.hpp"

namespace zr {

ZR_REGISTER_CLASS(SoundManager);

void SoundManager::Describe(Fields<SoundManager>& f) {
  f("mainFolder", &SoundManager::m_main_folder);
  f("soundFolder", &SoundManager::m_sound_folder);
  f("musicFolder", &SoundManager::m_music_folder);
  f("fadeSpeed", &SoundManager::m_fade_speed);
  f("musicGroup", &SoundManager::m_music_group);
  f("soundGroup", &SoundManager::m_sound_group);
  f("muteMusic", &SoundManager::m_mute_music);
  f("muteSound", &SoundManager::m_mute_sound);
}

void SoundManager::OnCreate() {
  // Set before loading, because LoadKind copies these volumes to the new sources. The saved
  // switches are applied after loading, because they work by looping over the filled maps.
  m_music_volume = 1.0f;
  m_sound_volume = 1.0f;
  LoadKind(m_main_folder + "/" + m_music_folder, "Music: ", true, m_musics_key, m_musics_map);
  LoadKind(m_main_folder + "/" + m_sound_folder, "Sound: ", false, m_sounds_key, m_sounds_map);
  // The settings panel applies the saved switches whenever the menu opens; applying
  // them here too keeps a game started straight into a level quiet when they are off.
  SoundVolume(SavedGame::IsSoundOn() ? 1.0f : 0.0f);
  MusicVolume(SavedGame::IsMusicOn() ? 1.0f : 0.0f);
}

// Rebuilds one pair of maps from a folder. If two clips share a name, both get a source but the
// name leads to the later one.
void SoundManager::LoadKind(const std::string& folder, const std::string& prefix, bool music,
                            std::unordered_map<std::string, int>& keys, std::map<int, AudioSource*>& sources) {
  keys.clear();
  sources.clear();
  int key = 0;
  for (AudioClip* clip : Resources::LoadAll<AudioClip>(folder)) {
    Object* holder = Engine::Current().CreateObject(prefix + clip->Name(), GetObject());
    AudioSource* source = holder->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetLoop(music);
    source->SetOutputGroup(music ? m_music_group : m_sound_group);
    source->SetMute(music ? m_mute_music : m_mute_sound);
    source->SetVolume(music ? m_music_volume : m_sound_volume);
    if (music) {
      // Each music source becomes the current one as it loads, so the last clip ends up in
      // m_current and the one before it in m_last, though neither has been played.
      m_last = m_current;
      m_current = source;
    }
    // Raised before use, so keys start at 1 and 0 stays free to mean not found.
    ++key;
    sources[key] = source;
    keys[clip->Name()] = key;
  }
}

void SoundManager::OnLateUpdate() {
  if (!m_last) return;
  // The share of the remaining gap closed this frame. With a fade speed of 2 and a 0.02 s frame it
  // is 0.04, so a volume of 1 drops to 0.96, then 0.9216. The clamp keeps a long frame from
  // overshooting the target.
  const float f = std::clamp(m_fade_speed * Time::DeltaTime(), 0.0f, 1.0f);
  m_last->SetVolume(m_last->Volume() + (0.0f - m_last->Volume()) * f);
  if (m_current) m_current->SetVolume(m_current->Volume() + (m_music_volume - m_current->Volume()) * f);
  // A volume that shrinks by a share only creeps towards zero, so the fade is cut off here. At
  // 0.04 a frame, a start of 1 gets below 0.05 after 74 frames.
  if (m_last->Volume() < 0.05f) {
    m_last->SetVolume(0.0f);
    m_last->Stop();
    m_last = nullptr;
    // Both close the same share of their gap each frame, so the new track is about 5 %
    // short when the old one stops; without this it would stay there for good.
    if (m_current) m_current->SetVolume(m_music_volume);
  }
}

AudioSource* SoundManager::SoundByKey(int key) const {
  const auto it = m_sounds_map.find(key);
  return it == m_sounds_map.end() ? nullptr : it->second;
}

AudioSource* SoundManager::MusicByKey(int key) const {
  const auto it = m_musics_map.find(key);
  return it == m_musics_map.end() ? nullptr : it->second;
}

int SoundManager::GetKeySound(std::string_view name) const {
  const auto it = m_sounds_key.find(std::string(name));
  return it == m_sounds_key.end() ? 0 : it->second;
}

int SoundManager::GetKeyMusic(std::string_view name) const {
  const auto it = m_musics_key.find(std::string(name));
  return it == m_musics_key.end() ? 0 : it->second;
}

AudioSource* SoundManager::SoundSource(std::string_view name) const { return SoundByKey(GetKeySound(name)); }
AudioSource* SoundManager::MusicSource(std::string_view name) const { return MusicByKey(GetKeyMusic(name)); }

void SoundManager::PlaySound(std::string_view name, float pitch) { PlaySound(GetKeySound(name), pitch); }

// Unlike PlaySoundFull, this calls Play() even if the source is already playing.
void SoundManager::PlaySound(int key, float pitch) {
  AudioSource* source = SoundByKey(key);
  if (!source || !SoundAllowed()) return;
  source->SetPitch(pitch);
  source->Play();
}

void SoundManager::PlaySoundFull(std::string_view name, float pitch) { PlaySoundFull(GetKeySound(name), pitch); }

// A sound still playing is left to finish, and the new pitch is ignored.
void SoundManager::PlaySoundFull(int key, float pitch) {
  AudioSource* source = SoundByKey(key);
  if (!source || !SoundAllowed() || source->IsPlaying()) return;
  source->SetPitch(pitch);
  source->Play();
}

void SoundManager::PlaySoundFull(std::string_view name, float pitch, float volume) {
  AudioSource* source = SoundByKey(GetKeySound(name));
  if (!source || !SoundAllowed() || source->IsPlaying()) return;
  // The volume stays on the shared source for later plays, until another call or SoundVolume()
  // changes it.
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->Play();
}

void SoundManager::PlaySoundOneShoot(std::string_view name, float pitch) {
  PlaySoundOneShoot(GetKeySound(name), pitch);
}

void SoundManager::PlaySoundOneShoot(int key, float pitch) {
  AudioSource* source = SoundByKey(key);
  if (!source || !SoundAllowed()) return;
  source->SetPitch(pitch);
  source->PlayOneShot();
}

void SoundManager::PlaySoundOneShoot(std::string_view name, float pitch, float volume) {
  PlaySoundOneShoot(GetKeySound(name), pitch, volume);
}

void SoundManager::PlaySoundOneShoot(int key, float pitch, float volume) {
  AudioSource* source = SoundByKey(key);
  if (!source || !SoundAllowed()) return;
  source->SetPitch(pitch);
  source->SetVolume(volume);
  source->PlayOneShot();
}

void SoundManager::PlayMusic(std::string_view name, bool loop) { PlayMusic(GetKeyMusic(name), loop); }

void SoundManager::PlayMusic(int key, bool loop) {
  AudioSource* source = MusicByKey(key);
  // A track already playing is left untouched, including its loop setting.
  if (!source || source->IsPlaying()) return;
  if (source == m_current) {
    // The current track again after a stop: nothing to fade from.
    source->SetVolume(m_music_volume);
  } else {
    // Read before m_current is replaced. With a track to fade from, the new one starts silent and
    // OnLateUpdate raises it; without one, m_last is null and OnLateUpdate returns early, so it
    // must start at full volume.
    const bool had_current = m_current != nullptr;
    m_last = m_current;
    m_current = source;
    source->SetVolume(had_current ? 0.0f : m_music_volume);
  }
  source->SetLoop(loop);
  source->Play();
}

void SoundManager::StopMusic(std::string_view name) { StopMusic(GetKeyMusic(name)); }

void SoundManager::StopMusic(int key) {
  AudioSource* source = MusicByKey(key);
  if (source && source->IsPlaying()) source->Stop();
}

void SoundManager::StopCurrentMusic() {
  // m_current is kept, so playing the same track again starts at full volume with no fade.
  if (m_current) m_current->Stop();
}

void SoundManager::SoundVolume(float volume) {
  m_sound_volume = volume;
  // Overwrites any volume a single play call had set on a source.
  for (auto& [key, source] : m_sounds_map) source->SetVolume(volume);
}

void SoundManager::MusicVolume(float volume) {
  m_music_volume = volume;
  for (auto& [key, source] : m_musics_map) source->SetVolume(volume);
}

// Mute is kept apart from volume, so unmuting needs no volume to be restored.
void SoundManager::MuteSound(bool mute) {
  m_mute_sound = mute;
  for (auto& [key, source] : m_sounds_map) source->SetMute(mute);
}

void SoundManager::MuteMusic(bool mute) {
  m_mute_music = mute;
  for (auto& [key, source] : m_musics_map) source->SetMute(mute);
}

}  // namespace zr
