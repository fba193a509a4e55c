/*
 * Decodes sound files into 16-bit samples and keeps one shared copy of each path. Load asks the
 * cache module first, then searches the resource roots and lets ReadFile decode what it finds. The
 * cache owns the clips, so the pointers Load returns are valid only while the engine's module
 * lives.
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

struct AudioClipCache : EngineModule {
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
  // Paths that failed once: asking again neither searches the disk nor logs a second time, and a
  // file added later goes unnoticed.
  std::set<std::string, std::less<>> missing;
};

// Clamped before scaling because decoded floats can pass full scale: 1.5 becomes 32767, where
// 49151 would not fit 16 bits.
std::int16_t ToSample(float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

std::string AudioClip::Name() const {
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
  if (info.channels < 1 || info.samplerate < 1 || info.frames < 0) {
    Log::Error("Sound " + file + " has no usable format");
    sf_close(sf);
    return nullptr;
  }
  std::vector<float> raw(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  const sf_count_t got = sf_readf_float(sf, raw.data(), info.frames);
  sf_close(sf);
  // Decoding may end before the header's frame count; the unused zeros are cut so they do not
  // lengthen the clip.
  raw.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels));

  auto clip = std::make_unique<AudioClip>();
  clip->m_resource_path = std::move(resource_path);
  clip->m_sample_rate = info.samplerate;
  clip->m_channels = info.channels <= 2 ? info.channels : 1;
  if (info.channels <= 2) {
    clip->m_samples.reserve(raw.size());
    for (float v : raw) clip->m_samples.push_back(ToSample(v));
  } else {
    const std::size_t channels = static_cast<std::size_t>(info.channels);
    clip->m_samples.reserve(raw.size() / channels);
    // Averages each frame to one sample: six channels holding 0.6, 0.6 and four zeros give 0.2.
    for (std::size_t i = 0; i + channels <= raw.size(); i += channels) {
      float sum = 0.0f;
      for (std::size_t c = 0; c < channels; ++c) sum += raw[i + c];
      clip->m_samples.push_back(ToSample(sum / static_cast<float>(channels)));
    }
  }
  return clip;
}

AudioClip* AudioClip::Load(std::string_view path) {
  AudioClipCache& cache = Engine::Current().Module<AudioClipCache>();
  if (auto it = cache.clips.find(path); it != cache.clips.end()) return it->second.get();
  if (cache.missing.count(path)) return nullptr;
  const std::string key(path);
  const auto file = Resources::FindFile(path, {".wav", ".ogg"});
  std::unique_ptr<AudioClip> clip = file ? ReadFile(*file, key) : nullptr;
  if (!clip) {
    if (!file) Log::Debug("No sound at '" + key + "'");
    cache.missing.insert(key);
    return nullptr;
  }
  // Taken before the move, which leaves clip empty.
  AudioClip* raw = clip.get();
  cache.clips.emplace(key, std::move(clip));
  return raw;
}

}  // namespace zr
