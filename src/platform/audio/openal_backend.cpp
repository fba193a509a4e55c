/*
 * Plays clips through OpenAL on a fixed set of sources made together with the context. Start
 * fetches the clip's buffer, decoding it on first use, and puts it on a source that is not
 * sounding; the voice number it returns is stored in that source and is how Change, Stop and
 * IsPlaying find it again. Each of these calls Use first, because OpenAL works on whichever
 * context is current. A loopback device takes the same path, but its sound is fetched with Render
 * instead of being heard.
 */
#include "platform/audio/openal_backend.hpp"

#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/log.hpp"

namespace zr {
namespace {

// OpenAL has no pitch of 0 or below; past a few octaves the mixer clips it anyway.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;

// ALSA's error reports while OpenAL looks for a device ("cannot find card '0'") are
// dropped.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Keeps the backends' probing out of the terminal and the log: without a sound device
// the player sees the game's own warning only. Someone who sets ALSOFT_LOGLEVEL to look
// into the sound gets every report of OpenAL and ALSA. ALSA is the library OpenAL loads
// itself, so the handler set here is the one it uses (and the library stays loaded).
void QuietBackendProbing() {
  static bool done = false;
  if (done) return;
  // Set before the work, so one attempt is made per process. Both factories call this ahead of
  // their first OpenAL call, since the settings have to be in place when the probing starts.
  done = true;
  if (std::getenv("ALSOFT_LOGLEVEL")) return;
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
    if (auto set_handler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
      set_handler(&IgnoreAlsaError);
    }
  }
}

}  // namespace

// Takes over the device: when a factory gives up after this point, the destructor closes it.
OpenAlBackend::OpenAlBackend(ALCdevice* device, bool loopback) : m_device(device), m_loopback(loopback) {}

OpenAlBackend::~OpenAlBackend() {
  if (m_context) {
    Use();
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source. The context is released before it is destroyed, and the device is closed last. Clips
    // that failed have buffer 0 in the map, which OpenAL ignores on deletion.
    for (Source& s : m_sources) alSourceStop(s.id);
    for (Source& s : m_sources) alDeleteSources(1, &s.id);
    for (auto& [clip, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
  }
  if (m_device) alcCloseDevice(m_device);
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDevice(int max_voices) {
  QuietBackendProbing();
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    Log::Debug("Audio: OpenAL opened no sound device");
    return nullptr;
  }
  std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(device, false));
  // Pairs of name and value, ended by 0. The source count is a request; MakeContext finds out how
  // many there really are.
  const ALCint attributes[] = {ALC_MONO_SOURCES, max_voices, 0};
  if (!backend->MakeContext(attributes, max_voices)) return nullptr;
  Log::Info(std::string("Audio: OpenAL device '") + alcGetString(device, ALC_DEVICE_SPECIFIER) + "' with " +
            std::to_string(backend->VoiceLimit()) + " voices");
  return backend;
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(int sample_rate, int max_voices) {
  QuietBackendProbing();
  // Asked without a device, as the function that opens a loopback device comes from this
  // extension.
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    Log::Warning("Audio: OpenAL has no loopback devices");
    return nullptr;
  }
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  ALCdevice* device = open ? open(nullptr) : nullptr;
  if (!device) {
    Log::Warning("Audio: no OpenAL loopback device could be opened");
    return nullptr;
  }
  std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(device, true));
  // One float per frame: Render sizes its output by this format, so both must change together.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,           ALC_FREQUENCY, sample_rate,
                               ALC_MONO_SOURCES,         max_voices,    0};
  if (!backend->MakeContext(attributes, max_voices)) return nullptr;
  return backend;
}

bool OpenAlBackend::MakeContext(const ALCint* attributes, int max_voices) {
  m_context = alcCreateContext(m_device, attributes);
  if (!m_context) {
    Log::Warning("Audio: OpenAL refused a context on the device");
    return false;
  }
  Use();
  // Take as many sources as the device gives, up to the budget.
  for (int i = 0; i < max_voices; ++i) {
    ALuint id = 0;
    // Clears an older error, which would otherwise be taken for a failure of alGenSources and end
    // the loop early.
    alGetError();
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) break;
    // Placed at the listener and moving with it, so a mono clip is neither weakened by distance
    // nor panned to a side.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
    m_sources.push_back({id, 0});
  }
  // Getting fewer sources than asked for is no failure.
  return true;
}

std::vector<float> OpenAlBackend::Render(int frames) {
  // Starts as silence, which is what the caller gets when this is no loopback device or the render
  // function is missing. A negative count gives an empty result.
  std::vector<float> out(static_cast<std::size_t>(std::max(0, frames)));
  if (!m_loopback || out.empty()) return out;
  Use();
  // Each call moves the mixer on by `frames`: at a sample rate of 48000, rendering 4800 frames
  // advances the voices by 0.1 s.
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(m_device, "alcRenderSamplesSOFT"));
  if (render) render(m_device, out.data(), frames);
  return out;
}

void OpenAlBackend::Use() const {
  // The current context is shared by the whole process, so another backend may have made its own
  // current since the last call.
  if (alcGetCurrentContext() != m_context) alcMakeContextCurrent(m_context);
}

// Buffers are keyed by the clip's address, so a clip must outlive its entry here. A clip that
// could not be decoded or was refused is kept with buffer 0: later starts fail at once, without
// reading the file or logging again.
ALuint OpenAlBackend::BufferFor(const AudioClip& clip) {
  if (auto it = m_buffers.find(&clip); it != m_buffers.end()) return it->second;
  // Done before decoding, so that the memory of long clips no longer heard is free before the next
  // long one is loaded.
  if (clip.Length() > kLongestKeptSeconds) ReleaseQuietLongBuffers();
  ALuint buffer = 0;
  alGetError();
  alGenBuffers(1, &buffer);
  const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  // OpenAL keeps its own copy: the decoded samples go when this returns.
  const std::vector<std::int16_t> samples = clip.Samples();
  if (!samples.empty()) {
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)),
                 clip.SampleRate());
  }
  if (samples.empty() || alGetError() != AL_NO_ERROR) {
    if (!samples.empty()) Log::Error("Audio: OpenAL refused the samples of '" + clip.ResourcePath() + "'");
    alDeleteBuffers(1, &buffer);
    buffer = 0;
  }
  m_buffers.emplace(&clip, buffer);
  return buffer;
}

// Frees the buffers of long clips that no source is sounding; such a clip is decoded again at its
// next start. Short clips keep their buffers until the backend is destroyed.
void OpenAlBackend::ReleaseQuietLongBuffers() {
  for (auto it = m_buffers.begin(); it != m_buffers.end();) {
    const ALuint buffer = it->second;
    // Entries with buffer 0 stay as well, since they hold no sound and remember that the clip
    // failed.
    if (it->first->Length() <= kLongestKeptSeconds || !buffer) {
      ++it;
      continue;
    }
    const auto holds = [&](const Source& s) {
      ALint attached = 0;
      alGetSourcei(s.id, AL_BUFFER, &attached);
      return static_cast<ALuint>(attached) == buffer;
    };
    // A paused source counts as sounding and keeps its buffer.
    if (std::any_of(m_sources.begin(), m_sources.end(), [&](const Source& s) { return holds(s) && Sounding(s); })) {
      ++it;
      continue;
    }
    // A stopped source still holds its buffer, and OpenAL deletes no buffer in use.
    for (const Source& s : m_sources) {
      if (holds(s)) alSourcei(s.id, AL_BUFFER, 0);
    }
    alDeleteBuffers(1, &buffer);
    it = m_buffers.erase(it);
  }
}

void OpenAlBackend::Apply(ALuint source, const VoiceSettings& settings) {
  alSourcef(source, AL_GAIN, std::max(0.0f, settings.gain));
  // A pitch of 0 becomes 0.01 and one of 10 becomes 8; OpenAL would reject the 0 and leave the
  // source at its former pitch.
  alSourcef(source, AL_PITCH, std::clamp(settings.pitch, kMinPitch, kMaxPitch));
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

AudioBackend::Voice OpenAlBackend::Start(const AudioClip& clip, const VoiceSettings& settings) {
  // A clip without frames would end at once, so it takes up no source.
  if (clip.Frames() == 0) return 0;
  Use();
  const ALuint buffer = BufferFor(clip);
  if (!buffer) return 0;
  for (Source& s : m_sources) {
    // A source whose clip has run out or was stopped still carries its old voice number, so its
    // state decides whether it is free.
    if (s.voice && Sounding(s)) continue;
    // Overwriting the number cuts off the previous voice: its old handle no longer finds this
    // source and cannot change or stop the new sound.
    s.voice = m_next++;
    // OpenAL accepts a new buffer only on a source that is not playing or paused. The settings
    // follow before the play call, so the first samples already have the right gain and pitch.
    alSourceStop(s.id);
    alSourcei(s.id, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(s.id, settings);
    alSourcePlay(s.id);
    return s.voice;
  }
  return 0;
}

bool OpenAlBackend::Sounding(const Source& source) const {
  // If the query fails, this value stands and the source counts as silent.
  ALint state = AL_STOPPED;
  alGetSourcei(source.id, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

const OpenAlBackend::Source* OpenAlBackend::Find(Voice voice) const {
  if (!voice) return nullptr;
  for (const Source& s : m_sources) {
    // A voice that has ended is treated like an unknown one even while its source keeps the
    // number, so a late Change or Stop does nothing. Callers must have called Use.
    if (s.voice == voice) return Sounding(s) ? &s : nullptr;
  }
  return nullptr;
}

void OpenAlBackend::Change(Voice voice, const VoiceSettings& settings) {
  Use();
  if (const Source* s = Find(voice)) Apply(s->id, settings);
}

void OpenAlBackend::Stop(Voice voice) {
  Use();
  if (const Source* s = Find(voice)) alSourceStop(s->id);
}

bool OpenAlBackend::IsPlaying(Voice voice) const {
  Use();
  return Find(voice) != nullptr;
}

}  // namespace zr
