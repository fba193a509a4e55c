/*
 * Decides which voices sound and keeps the backend's voices in step with their sources and output
 * groups. StartVoice clears finished voices, makes room within the budget, starts the clip on the
 * backend and logs the start. Later changes of volume, pitch, loop or mute all go through
 * SettingsOf, which works out a voice's sound afresh from its source and group. An entry in
 * m_voices exists only once a backend has started it, so code that walks the list may use
 * m_backend without a check.
 */
#include "platform/audio/audio_system.hpp"

#include <algorithm>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/null_audio_backend.hpp"
#include "platform/audio/openal_backend.hpp"
#include "platform/core/application.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace zr {

AudioSystem::~AudioSystem() { OnShutdown(); }

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
  // The old backend must stop its voices while it still exists, and their handles would mean
  // nothing to the new one. Groups, counters and the play log carry over.
  OnShutdown();
  m_backend = std::move(backend);
}

AudioBackend& AudioSystem::Backend() {
  if (!m_backend) {
    // The device is opened with the budget of this moment. Raising the budget later adds no voices
    // to it, as StartVoice also respects the backend's own limit.
    if (!Application::IsHeadless()) m_backend = OpenAlBackend::OpenDevice(m_budget);
    if (!m_backend) {
      if (!Application::IsHeadless()) Log::Warning("Audio: no sound device, the game plays without sound");
      m_backend = std::make_unique<NullAudioBackend>();
    }
  }
  return *m_backend;
}

AudioSystem::Group& AudioSystem::GroupNamed(std::string_view name) {
  auto it = m_groups.find(name);
  // Only the setters create a group; the const getters answer with the defaults for an unknown
  // name and leave the map alone.
  if (it == m_groups.end()) it = m_groups.emplace(std::string(name), Group{}).first;
  return it->second;
}

void AudioSystem::SetGroupVolume(std::string_view group, float volume) {
  GroupNamed(group).volume = std::clamp(volume, 0.0f, 1.0f);
  for (const Voice& v : m_voices) {
    if (v.owner->OutputGroup() == group) m_backend->Change(v.backend, SettingsOf(v));
  }
}

float AudioSystem::GroupVolume(std::string_view group) const {
  auto it = m_groups.find(group);
  return it == m_groups.end() ? 1.0f : it->second.volume;
}

void AudioSystem::SetGroupMute(std::string_view group, bool mute) {
  GroupNamed(group).mute = mute;
  for (const Voice& v : m_voices) {
    if (v.owner->OutputGroup() == group) m_backend->Change(v.backend, SettingsOf(v));
  }
}

bool AudioSystem::GroupMuted(std::string_view group) const {
  auto it = m_groups.find(group);
  return it != m_groups.end() && it->second.mute;
}

// A one-shot uses the pitch and volume stored at its start and never loops, while a main voice
// reads its source each time. Volume 0.5 in a group at 0.5 gives a gain of 0.25. A mute only sets
// the gain to 0, so the voice runs on and is heard further along when unmuted.
VoiceSettings AudioSystem::SettingsOf(const Voice& voice) const {
  const AudioSource& owner = *voice.owner;
  VoiceSettings s;
  s.pitch = voice.one_shot ? voice.pitch : owner.Pitch();
  s.loop = !voice.one_shot && owner.Loop();
  const float volume = voice.one_shot ? voice.volume : owner.Volume();
  const bool muted = owner.Mute() || GroupMuted(owner.OutputGroup());
  s.gain = muted ? 0.0f : volume * GroupVolume(owner.OutputGroup());
  return s;
}

AudioSystem::VoiceId AudioSystem::StartVoice(AudioSource& owner, bool one_shot, float volume_scale) {
  const AudioClip* clip = owner.Clip();
  // A source without a clip is not counted as a dropped voice.
  if (!clip) return 0;
  AudioBackend& backend = Backend();
  Reap();
  const int limit = std::min(m_budget, backend.VoiceLimit());
  if (static_cast<int>(m_voices.size()) >= limit && !MakeRoom()) {
    ++m_dropped;
    return 0;
  }
  Voice v;
  // Numbers start at 1 and are not reused, so 0 can mean "no voice" and an old id cannot reach a
  // newer voice.
  v.id = m_next++;
  v.owner = &owner;
  v.clip = clip;
  v.one_shot = one_shot;
  v.pitch = owner.Pitch();
  // Only one-shots play with this value; SettingsOf ignores it for a main voice, and so
  // `volume_scale` too. A volume of 0.8 scaled by 2 is held at 1.
  v.volume = std::clamp(owner.Volume() * volume_scale, 0.0f, 1.0f);
  const VoiceSettings settings = SettingsOf(v);
  v.backend = backend.Start(*clip, settings);
  // The device may have fewer voices than the budget.
  if (!v.backend && StealOldest()) v.backend = backend.Start(*clip, settings);
  if (!v.backend) {
    ++m_dropped;
    return 0;
  }
  m_voices.push_back(v);

  PlayRecord record;
  record.clip = clip->Name();
  record.pitch = settings.pitch;
  record.volume = (one_shot ? v.volume : owner.Volume()) * GroupVolume(owner.OutputGroup());
  record.group = owner.OutputGroup();
  record.time = Time::RealTime();
  record.muted = owner.Mute() || GroupMuted(owner.OutputGroup());
  record.one_shot = one_shot;
  // Drops the oldest record first, so the log stays at 4096 entries however long the run is.
  if (m_play_log.size() == kPlayLogLength) m_play_log.pop_front();
  m_play_log.push_back(std::move(record));
  return v.id;
}

bool AudioSystem::MakeRoom() {
  Reap();
  const int limit = std::min(m_budget, Backend().VoiceLimit());
  // More than one voice may have to go, because the budget can be lowered while voices sound: with
  // 20 non-looping voices and a new budget of 8, 13 are stolen and 7 remain.
  while (static_cast<int>(m_voices.size()) >= limit) {
    if (!StealOldest()) return false;
  }
  return true;
}

bool AudioSystem::StealOldest() {
  // The list is in start order, so the first match is the oldest. The loop flag is read from the
  // source now, so a main voice whose loop was switched off since its start can be stolen.
  auto oldest = std::find_if(m_voices.begin(), m_voices.end(), [this](const Voice& v) { return !SettingsOf(v).loop; });
  if (oldest == m_voices.end()) return false;
  m_backend->Stop(oldest->backend);
  m_voices.erase(oldest);
  ++m_stolen;
  return true;
}

void AudioSystem::StopVoice(VoiceId voice) {
  auto it = std::find_if(m_voices.begin(), m_voices.end(), [voice](const Voice& v) { return v.id == voice; });
  if (it == m_voices.end()) return;
  m_backend->Stop(it->backend);
  m_voices.erase(it);
}

void AudioSystem::StopVoicesOf(const AudioSource& owner) {
  // Voices hold a plain pointer to their source and SettingsOf reads through it, so a source's
  // voices must be gone from the list before the source is destroyed.
  std::erase_if(m_voices, [&](const Voice& v) {
    if (v.owner != &owner) return false;
    m_backend->Stop(v.backend);
    return true;
  });
}

bool AudioSystem::IsVoicePlaying(VoiceId voice) const {
  auto it = std::find_if(m_voices.begin(), m_voices.end(), [voice](const Voice& v) { return v.id == voice; });
  // A voice that has run out stays listed until the next Reap, so being in the list is not enough.
  return it != m_voices.end() && m_backend->IsPlaying(it->backend);
}

bool AudioSystem::AnyVoicePlaying(const AudioSource& owner) const {
  return std::any_of(m_voices.begin(), m_voices.end(),
                     [&](const Voice& v) { return v.owner == &owner && m_backend->IsPlaying(v.backend); });
}

void AudioSystem::RefreshVoicesOf(const AudioSource& owner) {
  for (const Voice& v : m_voices) {
    // One-shots of this source are sent too, but for them only mute and group can change the
    // result.
    if (v.owner == &owner) m_backend->Change(v.backend, SettingsOf(v));
  }
}

int AudioSystem::ActiveVoiceCount() const {
  return static_cast<int>(std::count_if(m_voices.begin(), m_voices.end(),
                                        [this](const Voice& v) { return m_backend->IsPlaying(v.backend); }));
}

void AudioSystem::Reap() {
  if (!m_backend) return;
  // The backend is not told to stop these: they have already ended there.
  std::erase_if(m_voices, [this](const Voice& v) { return !m_backend->IsPlaying(v.backend); });
}

void AudioSystem::OnInput() { Reap(); }

// May run more than once, as UseBackend and the destructor call it too; a second call finds no
// voices. The backend itself is kept, so a later StartVoice still works.
void AudioSystem::OnShutdown() {
  if (m_backend) {
    for (const Voice& v : m_voices) m_backend->Stop(v.backend);
  }
  m_voices.clear();
}

}  // namespace zr
