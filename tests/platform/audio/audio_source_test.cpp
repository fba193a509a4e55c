#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/null_audio_backend.hpp"
#include "platform/core/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/resources.hpp"
#include "test_tones.hpp"

namespace zr {
namespace {

// Sources on the silent output, whose voices keep real-device timing on the engine's
// real time; the play log shows what was started.
class AudioSourceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string root = test::GeneratedSoundRoot();
    test::WriteTone(root + "/GameSounds/Sounds/Shot.wav", 1000, 0.25);
    test::WriteTone(root + "/GameSounds/Sounds/Coin.wav", 1500, 0.125);
    test::WriteTone(root + "/GameSounds/Music/Theme.ogg", 440, 0.5, 44100, 2);
  }

  void SetUp() override {
    audio().UseBackend(std::make_unique<NullAudioBackend>());
    shot = MakeSource("Sound: Shot", "GameSounds/Sounds/Shot", "Sound");
  }

  AudioSystem& audio() { return engine.Module<AudioSystem>(); }

  AudioSource* MakeSource(const char* name, const char* clip, const char* group) {
    auto* source = engine.CreateObject(name)->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load(clip));
    source->SetOutputGroup(group);
    return source;
  }

  // Frames of 1/16 s of real time.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Clock().clamp_next_frame = false;
      engine.Tick(0.0625);
    }
  }

  Engine engine;
  AudioSource* shot = nullptr;
};

TEST_F(AudioSourceTest, ClipsLoadFromWavAndOggByResourcePath) {
  AudioClip* wav = AudioClip::Load("GameSounds/Sounds/Shot");
  ASSERT_NE(wav, nullptr);
  EXPECT_EQ(wav->Name(), "Shot");
  EXPECT_EQ(wav->Channels(), 1);
  EXPECT_EQ(wav->SampleRate(), 44100);
  EXPECT_NEAR(wav->Length(), 0.25, 1e-4);

  AudioClip* ogg = AudioClip::Load("GameSounds/Music/Theme");
  ASSERT_NE(ogg, nullptr);
  EXPECT_EQ(ogg->Channels(), 2);
  EXPECT_NEAR(ogg->Length(), 0.5, 0.01);
  // Vorbis keeps the tone: the loudest sample is near the written amplitude.
  int peak = 0;
  for (auto s : ogg->Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_NEAR(peak / 32767.0, 0.5, 0.05);

  // The folder also holds the game's own clips from the generated assets: every root
  // is searched, and the whole list is sorted by path, since the order gives the keys.
  const std::vector<AudioClip*> sounds = Resources::LoadAll<AudioClip>("GameSounds/Sounds");
  AudioClip* coin = AudioClip::Load("GameSounds/Sounds/Coin");
  ASSERT_NE(coin, nullptr);
  const auto coin_at = std::find(sounds.begin(), sounds.end(), coin);
  const auto shot_at = std::find(sounds.begin(), sounds.end(), wav);
  ASSERT_NE(coin_at, sounds.end());
  ASSERT_NE(shot_at, sounds.end());
  EXPECT_LT(coin_at, shot_at);
  EXPECT_TRUE(std::is_sorted(sounds.begin(), sounds.end(),
                             [](AudioClip* a, AudioClip* b) { return a->ResourcePath() < b->ResourcePath(); }));

  EXPECT_EQ(AudioClip::Load("GameSounds/Sounds/NoSuchSound"), nullptr);

  // As an authored field.
  AudioClip* field = nullptr;
  LoadContext ctx("test");
  ReadField(nlohmann::json{{"clip", "GameSounds/Sounds/Coin"}}, field, ctx);
  EXPECT_EQ(field, coin);
  EXPECT_EQ(ctx.ErrorCount(), 0);
}

TEST_F(AudioSourceTest, OneShotsOverlapEachWithItsOwnPitch) {
  shot->SetPitch(0.8f);
  shot->PlayOneShot();
  shot->SetPitch(1.0f);
  shot->PlayOneShot();
  ASSERT_EQ(audio().PlayLog().size(), 2u);
  EXPECT_FLOAT_EQ(audio().PlayLog()[0].pitch, 0.8f);
  EXPECT_FLOAT_EQ(audio().PlayLog()[1].pitch, 1.0f);
  EXPECT_EQ(audio().PlayLog()[0].clip, "Shot");
  EXPECT_EQ(audio().PlayLog()[0].group, "Sound");
  EXPECT_TRUE(audio().PlayLog()[0].one_shot);
  EXPECT_EQ(audio().ActiveVoiceCount(), 2);

  // The clip lasts 0.25 s at pitch 1 and 0.3125 s at pitch 0.8: playing while either
  // voice sounds.
  Frames(4);
  EXPECT_EQ(audio().ActiveVoiceCount(), 1);
  EXPECT_TRUE(shot->IsPlaying());
  Frames(1);
  EXPECT_FALSE(shot->IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheMainVoiceAndLeavesOneShotsAlone) {
  shot->PlayOneShot();
  Frames(2);
  shot->Play();
  shot->Play();
  EXPECT_EQ(audio().ActiveVoiceCount(), 2);  // the one-shot and one main voice
  Frames(2);
  // The one-shot ran out at 0.25 s; the main voice restarted at 0.125 s still sounds.
  EXPECT_EQ(audio().ActiveVoiceCount(), 1);
  shot->Stop();
  EXPECT_FALSE(shot->IsPlaying());

  // Stop ends the main voice only.
  shot->Play();
  shot->PlayOneShot();
  shot->Stop();
  EXPECT_TRUE(shot->IsPlaying());
  EXPECT_EQ(audio().ActiveVoiceCount(), 1);
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysUntilStoppedOrSwitchedOff) {
  AudioSource* music = MakeSource("Music: Theme", "GameSounds/Music/Theme", "Music");
  music->SetLoop(true);
  music->Play();
  Frames(32);  // 2 s of a 0.5 s clip
  EXPECT_TRUE(music->IsPlaying());
  // Letting go of the loop finishes the pass it is in.
  music->SetLoop(false);
  Frames(8);
  EXPECT_FALSE(music->IsPlaying());

  music->SetLoop(true);
  music->Play();
  music->PlayOneShot();
  music->GetObject()->SetActive(false);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(audio().ActiveVoiceCount(), 0);
  music->GetObject()->SetActive(true);
  music->Play();  // plays again once back on
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioSourceTest, MutingAGroupSilencesItsSourcesOnly) {
  AudioSource* music = MakeSource("Music: Theme", "GameSounds/Music/Theme", "Music");
  audio().SetGroupMute("Sound", true);
  audio().SetGroupVolume("Music", 0.5f);
  music->SetVolume(0.8f);
  shot->PlayOneShot();
  music->Play();
  ASSERT_EQ(audio().PlayLog().size(), 2u);
  EXPECT_TRUE(audio().PlayLog()[0].muted);
  EXPECT_FALSE(audio().PlayLog()[1].muted);
  EXPECT_FLOAT_EQ(audio().PlayLog()[1].volume, 0.4f);
  // A muted voice keeps its time, as on a device.
  EXPECT_TRUE(shot->IsPlaying());

  shot->SetMute(true);
  audio().SetGroupMute("Sound", false);
  shot->PlayOneShot();
  EXPECT_TRUE(audio().PlayLog().back().muted);  // the source's own mute
}

TEST_F(AudioSourceTest, TheVoiceBudgetStealsTheOldestOneShotAndSparesLoops) {
  audio().SetVoiceBudget(4);
  AudioSource* music = MakeSource("Music: Theme", "GameSounds/Music/Theme", "Music");
  music->SetLoop(true);
  music->Play();
  for (int i = 0; i < 5; ++i) {
    shot->SetPitch(0.5f + 0.1f * i);
    shot->PlayOneShot();
  }
  EXPECT_EQ(audio().ActiveVoiceCount(), 4);
  EXPECT_EQ(audio().StolenVoiceCount(), 2);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(audio().PlayLog().size(), 6u);  // every play was started

  // Loops alone fill the budget: a new one-shot is dropped, later plays still work.
  audio().SetVoiceBudget(1);
  shot->Stop();
  Frames(8);
  shot->PlayOneShot();
  EXPECT_EQ(audio().DroppedVoiceCount(), 1);
  EXPECT_FALSE(shot->IsPlaying());
  music->Stop();
  shot->PlayOneShot();
  EXPECT_TRUE(shot->IsPlaying());
}

TEST_F(AudioSourceTest, AVolleyBeyondTheBudgetNeverFailsALaterPlay) {
  for (int i = 0; i < 100; ++i) shot->PlayOneShot();
  EXPECT_EQ(audio().ActiveVoiceCount(), AudioSystem::kDefaultVoiceBudget);
  EXPECT_EQ(audio().DroppedVoiceCount(), 0);
  Frames(1);
  shot->Play();
  EXPECT_EQ(audio().PlayLog().size(), 101u);
  EXPECT_EQ(audio().PlayLog().back().one_shot, false);
}

TEST(AudioSystemTest, HeadlessRunsUseTheSilentOutput) {
  Engine engine;
  const bool was = Application::IsHeadless();
  Application::SetHeadless(true);
  EXPECT_STREQ(engine.Module<AudioSystem>().Backend().Name(), "null");
  Application::SetHeadless(was);
}

}  // namespace
}  // namespace zr
