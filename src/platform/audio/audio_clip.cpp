/*
 * Looks sounds up by resource path, keeps one shared clip per path in the engine, and turns a
 * clip's file into 16-bit samples on request. Load asks the cache first, then Resources::FindFile,
 * then ReadFile, which keeps only format and length. Samples opens the file again later and
 * decodes it, so both must agree on sample rate and channel count.
 */
#include "platform/audio/audio_clip.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/resources.hpp"

namespace zr {
namespace {

// Belongs to the engine, so the pointers Load hands out are valid only as long as this module. A
// path that failed once stays in `missing` and is not looked for again, even if its file appears
// later.
struct AudioClipCache : EngineModule {
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
  std::set<std::string, std::less<>> missing;
};

// Clamping comes before the cast because a louder value would not fit 16 bits: 1.5 becomes 32767,
// -1 becomes -32767 and 0.5 becomes 16384.
std::int16_t ToSample(float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

std::string AudioClip::Name() const {
  // "GameSounds/Sounds/Shot" gives "Shot"; a path without a slash is returned whole.
  const std::size_t slash = m_resource_path.rfind('/');
  return slash == std::string::npos ? m_resource_path : m_resource_path.substr(slash + 1);
}

std::unique_ptr<AudioClip> AudioClip::ReadFile(const std::string& file, std::string resource_path) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf) {
    Log::Error("Sound " + file + " cannot be read: " + sf_strerror(nullptr));
    return nullptr;
  }
  sf_close(sf);
  if (info.channels < 1 || info.samplerate < 1 || info.frames < 0) {
    Log::Error("Sound " + file + " has no usable format");
    return nullptr;
  }
  auto clip = std::make_unique<AudioClip>();
  clip->m_file = file;
  clip->m_resource_path = std::move(resource_path);
  clip->m_sample_rate = info.samplerate;
  // Has to follow the same rule as Samples: a 6-channel file counts as 1 here because its frames
  // are averaged to one value there.
  clip->m_channels = info.channels <= 2 ? info.channels : 1;
  clip->m_frames = static_cast<std::size_t>(info.frames);
  return clip;
}

std::vector<std::int16_t> AudioClip::Samples() const {
  std::vector<std::int16_t> samples;
  SF_INFO info{};
  SNDFILE* sf = sf_open(m_file.c_str(), SFM_READ, &info);
  if (!sf) {
    Log::Error("Sound " + m_file + " cannot be read: " + sf_strerror(nullptr));
    return samples;
  }
  // A file replaced during the run would otherwise be played at the wrong speed or with its
  // channels mixed up, since callers label the samples with the stored rate and channel count.
  if ((info.channels <= 2 ? info.channels : 1) != m_channels || info.samplerate != m_sample_rate) {
    Log::Error("Sound " + m_file + " changed its format since it was loaded");
    sf_close(sf);
    return samples;
  }
  const auto channels = static_cast<std::size_t>(std::max(info.channels, 1));
  const int encoding = info.format & SF_FORMAT_SUBMASK;
  const bool integer = encoding == SF_FORMAT_PCM_S8 || encoding == SF_FORMAT_PCM_U8 || encoding == SF_FORMAT_PCM_16 ||
                       encoding == SF_FORMAT_PCM_24 || encoding == SF_FORMAT_PCM_32;
  if (integer && channels <= 2) {
    // The game's own sounds: libsndfile hands 16-bit samples over as they are (a 20 s
    // track in a fraction of a millisecond, as a voice starts).
    samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(info.frames, 0)) * channels);
    const sf_count_t got = sf_readf_short(sf, samples.data(), std::max<sf_count_t>(info.frames, 0));
    // The read counts frames, not values, and may end early: 1000 stereo frames announced but 900
    // read leaves 1800 values, without a silent tail.
    samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) * channels);
    sf_close(sf);
    return samples;
  }
  // Floating point and compressed sounds through floats, in pieces, so decoding needs
  // little more than the samples themselves.
  constexpr sf_count_t kPiece = 4096;
  samples.reserve(static_cast<std::size_t>(std::max<sf_count_t>(info.frames, 0)) * (channels <= 2 ? channels : 1));
  std::vector<float> piece(static_cast<std::size_t>(kPiece) * channels);
  for (sf_count_t got; (got = sf_readf_float(sf, piece.data(), kPiece)) > 0;) {
    const auto values = static_cast<std::size_t>(got) * channels;
    if (channels <= 2) {
      for (std::size_t i = 0; i < values; ++i) samples.push_back(ToSample(piece[i]));
      continue;
    }
    // Each step is one whole frame. Averaging keeps the mix in range: six channels at 0.5 give
    // 0.5, where their sum of 3 would be clipped.
    for (std::size_t i = 0; i < values; i += channels) {
      float sum = 0.0f;
      for (std::size_t c = 0; c < channels; ++c) sum += piece[i + c];
      samples.push_back(ToSample(sum / static_cast<float>(channels)));
    }
  }
  sf_close(sf);
  return samples;
}

AudioClip* AudioClip::Load(std::string_view path) {
  AudioClipCache& cache = Engine::Current().Module<AudioClipCache>();
  if (auto it = cache.clips.find(path); it != cache.clips.end()) return it->second.get();
  if (cache.missing.count(path)) return nullptr;
  const std::string key(path);
  const auto file = Resources::FindFile(path, {".wav", ".ogg"});
  std::unique_ptr<AudioClip> clip = file ? ReadFile(*file, key) : nullptr;
  if (!clip) {
    // ReadFile has already logged why an existing file failed, so only a path without a file is
    // reported here.
    if (!file) Log::Debug("No sound at '" + key + "'");
    cache.missing.insert(key);
    return nullptr;
  }
  // Taken before the move; the clip itself stays where it is when the map takes ownership.
  AudioClip* raw = clip.get();
  cache.clips.emplace(key, std::move(clip));
  return raw;
}

}  // namespace zr
