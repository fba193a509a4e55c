#include <gtest/gtest.h>

#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/openal_backend.hpp"
#include "platform/core/engine.hpp"
#include "test_tones.hpp"

namespace zr {
namespace {

// OpenAL Soft reads its configuration once, at its first use in a process: before
// main, every output device of this test program becomes OpenAL Soft's wave-file
// writer, so no test ever reaches a sound card and one test can read what was mixed.
struct WaveFileOutput {
  WaveFileOutput()
      : dir(std::filesystem::temp_directory_path() / ("zr-openal-tests-" + std::to_string(::getpid()))),
        wave((dir / "out.wav").string()) {
    std::filesystem::create_directories(dir);
    const std::string conf = (dir / "alsoft.conf").string();
    std::ofstream(conf) << "[general]\ndrivers = wave\nfrequency = 44100\nchannels = mono\n"
                        << "sample-type = float32\n[wave]\nfile = " << wave << "\n";
    ::setenv("ALSOFT_CONF", conf.c_str(), 1);
    ::setenv("ALSOFT_DRIVERS", "wave", 1);
  }
  ~WaveFileOutput() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
  std::string wave;
};
const WaveFileOutput g_wave_output;

constexpr int kRate = 44100;

std::size_t At(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

class OpenAlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string root = test::GeneratedSoundRoot();
    test::WriteTone(root + "/GameSounds/Sounds/Beep.wav", 1000, 0.25);
    test::WriteTone(root + "/GameSounds/Music/Hum.wav", 500, 0.5);
  }

  void SetUp() override {
    auto backend = OpenAlBackend::OpenLoopback(kRate, AudioSystem::kDefaultVoiceBudget);
    ASSERT_NE(backend, nullptr);
    loopback = backend.get();
    EXPECT_EQ(loopback->VoiceLimit(), AudioSystem::kDefaultVoiceBudget);
    engine.Module<AudioSystem>().UseBackend(std::move(backend));
    beep = MakeSource("Sound: Beep", "GameSounds/Sounds/Beep", "Sound");
    hum = MakeSource("Music: Hum", "GameSounds/Music/Hum", "Music");
  }

  AudioSource* MakeSource(const char* name, const char* clip, const char* group) {
    auto* source = engine.CreateObject(name)->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load(clip));
    source->SetOutputGroup(group);
    return source;
  }

  Engine engine;
  OpenAlBackend* loopback = nullptr;
  AudioSource* beep = nullptr;
  AudioSource* hum = nullptr;
};

TEST_F(OpenAlTest, OverlappingOneShotsAreMixedEachAtItsPitch) {
  beep->SetPitch(0.8f);
  beep->PlayOneShot();
  beep->SetPitch(1.0f);
  beep->PlayOneShot();
  const std::vector<float> out = loopback->Render(static_cast<int>(At(0.4)));

  // Both voices together: 800 Hz and 1000 Hz, nothing in between.
  const double low = test::ToneAmplitude(out, At(0.02), At(0.22), 800, kRate);
  const double high = test::ToneAmplitude(out, At(0.02), At(0.22), 1000, kRate);
  const double between = test::ToneAmplitude(out, At(0.02), At(0.22), 900, kRate);
  EXPECT_GT(low, 0.3);
  EXPECT_GT(high, 0.3);
  EXPECT_LT(between, 0.05);
  // The pitch-1 voice ends at 0.25 s, the slower one at 0.3125 s.
  EXPECT_GT(test::ToneAmplitude(out, At(0.26), At(0.31), 800, kRate), 0.3);
  EXPECT_LT(test::ToneAmplitude(out, At(0.26), At(0.31), 1000, kRate), 0.05);
  EXPECT_LT(test::Rms(out, At(0.33), At(0.4)), 0.005);
}

TEST_F(OpenAlTest, AMutedGroupIsSilentWhileTheOtherPlaysOn) {
  engine.Module<AudioSystem>().SetGroupMute("Sound", true);
  hum->SetLoop(true);
  hum->Play();
  beep->Play();
  std::vector<float> out = loopback->Render(static_cast<int>(At(0.2)));
  EXPECT_LT(test::ToneAmplitude(out, At(0.02), At(0.2), 1000, kRate), 0.01);
  EXPECT_GT(test::ToneAmplitude(out, At(0.02), At(0.2), 500, kRate), 0.3);
  EXPECT_TRUE(beep->IsPlaying());

  engine.Module<AudioSystem>().SetGroupMute("Sound", false);
  out = loopback->Render(static_cast<int>(At(0.04)));
  EXPECT_GT(test::ToneAmplitude(out, At(0.01), At(0.04), 1000, kRate), 0.3);
}

TEST_F(OpenAlTest, VolumeChangesReachThePlayingMainVoice) {
  hum->SetLoop(true);
  hum->Play();
  std::vector<float> out = loopback->Render(static_cast<int>(At(0.1)));
  const double full = test::Rms(out, At(0.02), At(0.1));
  EXPECT_NEAR(full, 0.5 / std::sqrt(2.0), 0.03);
  hum->SetVolume(0.25f);  // as a cross-fade step does, without restarting the track
  out = loopback->Render(static_cast<int>(At(0.1)));
  // OpenAL glides to a new gain over a few tens of milliseconds: no click.
  EXPECT_NEAR(test::Rms(out, At(0.05), At(0.1)) / full, 0.25, 0.02);
  EXPECT_GT(test::Rms(out, 0, At(0.005)) / full, 0.5);
  EXPECT_EQ(engine.Module<AudioSystem>().PlayLog().size(), 1u);
}

// Music tracks do not pile up in OpenAL's memory over a game: a track nothing plays
// gives its buffer up when the next one starts, one fading out keeps it, and a track
// played again is decoded anew and sounds as before. Sounds keep theirs.
TEST_F(OpenAlTest, ATrackNothingPlaysGivesItsBufferUpWhenTheNextStarts) {
  const std::string root = test::GeneratedSoundRoot();
  const double seconds = OpenAlBackend::kLongestKeptSeconds + 1.0;
  test::WriteTone(root + "/GameSounds/Music/TrackA.wav", 300, seconds);
  test::WriteTone(root + "/GameSounds/Music/TrackB.wav", 600, seconds);
  test::WriteTone(root + "/GameSounds/Music/TrackC.wav", 900, seconds);
  AudioSource* a = MakeSource("Music: A", "GameSounds/Music/TrackA", "Music");
  AudioSource* b = MakeSource("Music: B", "GameSounds/Music/TrackB", "Music");
  AudioSource* c = MakeSource("Music: C", "GameSounds/Music/TrackC", "Music");
  beep->Play();
  a->Play();
  loopback->Render(static_cast<int>(At(0.05)));
  EXPECT_EQ(loopback->BufferCount(), 2u);
  b->Play();  // A fades out under B
  loopback->Render(static_cast<int>(At(0.05)));
  EXPECT_EQ(loopback->BufferCount(), 3u);
  a->Stop();
  c->Play();  // A went quiet: its buffer goes, B's stays
  EXPECT_EQ(loopback->BufferCount(), 3u);
  b->Stop();
  c->Stop();
  a->Play();
  EXPECT_EQ(loopback->BufferCount(), 2u);  // the beep's and A's
  const std::vector<float> out = loopback->Render(static_cast<int>(At(0.2)));
  EXPECT_GT(test::ToneAmplitude(out, At(0.02), At(0.2), 300, kRate), 0.3);
  EXPECT_LT(test::ToneAmplitude(out, At(0.02), At(0.2), 900, kRate), 0.05);
}

// A real output device, the one a windowed run opens: OpenAL Soft writes what it
// mixes to the wave file as it goes, and the file is complete once the device closes.
TEST(OpenAlDeviceTest, TheDeviceOutputCarriesTheOneShotAtItsPitch) {
  const std::string root = test::GeneratedSoundRoot();
  test::WriteTone(root + "/GameSounds/Sounds/Tone.wav", 1000, 0.2);
  {
    Engine engine;
    auto device = OpenAlBackend::OpenDevice(AudioSystem::kDefaultVoiceBudget);
    ASSERT_NE(device, nullptr);
    engine.Module<AudioSystem>().UseBackend(std::move(device));
    auto* source = engine.CreateObject("Sound: Tone")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load("GameSounds/Sounds/Tone"));
    source->SetPitch(0.8f);
    source->PlayOneShot();
    // The wave writer mixes in real time: let the 0.25 s voice play out.
    for (int i = 0; i < 100 && source->IsPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(source->IsPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  SF_INFO info{};
  SNDFILE* sf = sf_open(g_wave_output.wave.c_str(), SFM_READ, &info);
  ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
  std::vector<float> frames(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  sf_readf_float(sf, frames.data(), info.frames);
  sf_close(sf);
  std::vector<float> mono;
  for (std::size_t i = 0; i < frames.size(); i += static_cast<std::size_t>(info.channels)) mono.push_back(frames[i]);

  // Find the stretch that sounds and measure its pitch by zero crossings.
  std::size_t first = 0, last = 0;
  for (std::size_t i = 0; i < mono.size(); ++i) {
    if (std::abs(mono[i]) > 0.05f) {
      if (!first) first = i;
      last = i;
    }
  }
  ASSERT_GT(last, first);
  const double seconds = static_cast<double>(last - first) / info.samplerate;
  EXPECT_NEAR(seconds, 0.25, 0.02);
  int crossings = 0;
  for (std::size_t i = first + 1; i <= last; ++i) {
    if ((mono[i - 1] < 0.0f) != (mono[i] < 0.0f)) ++crossings;
  }
  EXPECT_NEAR(crossings / 2.0 / seconds, 800.0, 20.0);
}

}  // namespace
}  // namespace zr
