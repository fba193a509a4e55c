#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/core/engine_module.hpp"

namespace zr {

class AudioClip;
class AudioSource;

// One voice as it started, for tests and diagnostics.
struct PlayRecord {
  std::string clip;
  float pitch = 1.0f;
  // The source's volume times its group's, before muting.
  float volume = 1.0f;
  std::string group;
  // Real time of the start.
  double time = 0.0;
  // Silenced by the source's or the group's mute when it started.
  bool muted = false;
  bool one_shot = false;
};

// The engine's sound: the output backend, the named output groups (plain gains with
// a mute) and the voices of every audio source. Sound runs on real time; the time
// scale never pauses it.
//
// Voices are budgeted: when a start would exceed the budget, the oldest voice that
// does not loop is stolen; when every voice loops (music), the new voice is dropped.
// Either way later plays keep working.
//
// The backend is chosen at first use: none in headless runs (a silent device with the
// same timing), OpenAL Soft otherwise, falling back to silence without a device.
class AudioSystem : public EngineModule {
 public:
  using VoiceId = std::uint64_t;
  static constexpr int kDefaultVoiceBudget = 32;
  static constexpr std::size_t kPlayLogLength = 4096;

  AudioSystem() = default;
  ~AudioSystem() override;

  // Replaces the output; voices of the old one are stopped.
  void UseBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& Backend();
  int VoiceBudget() const { return m_budget; }
  void SetVoiceBudget(int voices) { m_budget = voices < 1 ? 1 : voices; }

  // Groups exist from their first mention, at volume 1 and not muted; sources that
  // name none are in the group "".
  void SetGroupVolume(std::string_view group, float volume);
  float GroupVolume(std::string_view group) const;
  void SetGroupMute(std::string_view group, bool mute);
  bool GroupMuted(std::string_view group) const;

  // For AudioSource. A main voice follows its source's volume, pitch and loop flag;
  // a one-shot keeps the pitch and volume it started with. Mutes and group volumes
  // reach every voice at once. 0 when the voice was dropped.
  VoiceId StartVoice(AudioSource& owner, bool one_shot, float volume_scale = 1.0f);
  void StopVoice(VoiceId voice);
  void StopVoicesOf(const AudioSource& owner);
  bool IsVoicePlaying(VoiceId voice) const;
  bool AnyVoicePlaying(const AudioSource& owner) const;
  // After a change of the source's volume, pitch, loop flag, mute or group.
  void RefreshVoicesOf(const AudioSource& owner);

  int ActiveVoiceCount() const;
  int StolenVoiceCount() const { return m_stolen; }
  int DroppedVoiceCount() const { return m_dropped; }
  // The most recent starts, oldest first.
  const std::deque<PlayRecord>& PlayLog() const { return m_play_log; }
  void ClearPlayLog() { m_play_log.clear(); }

  // Forgets voices that have finished.
  void OnInput() override;
  void OnShutdown() override;

 private:
  struct Group {
    float volume = 1.0f;
    bool mute = false;
  };
  struct Voice {
    VoiceId id = 0;
    AudioBackend::Voice backend = 0;
    const AudioSource* owner = nullptr;
    const AudioClip* clip = nullptr;
    bool one_shot = false;
    float pitch = 1.0f;
    float volume = 1.0f;
  };

  VoiceSettings SettingsOf(const Voice& voice) const;
  Group& GroupNamed(std::string_view name);
  void Reap();
  // Makes room for one more voice; false when every voice loops.
  bool MakeRoom();
  bool StealOldest();

  std::unique_ptr<AudioBackend> m_backend;
  int m_budget = kDefaultVoiceBudget;
  std::map<std::string, Group, std::less<>> m_groups;
  // In start order, so the front is the oldest.
  std::vector<Voice> m_voices;
  VoiceId m_next = 1;
  int m_stolen = 0;
  int m_dropped = 0;
  std::deque<PlayRecord> m_play_log;
};

}  // namespace zr
