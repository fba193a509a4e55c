/*
 * Drives the sound manager in a live engine and checks it from two sides: the play log tells what
 * was started and in which order, the audio sources tell what is sounding now and how loud. The
 * fixture puts a null backend under the audio system, and Frames moves the time that fades and
 * clip ends depend on. The tests go from keys and sources through replay rules, the sound and
 * music switches and cross-fades to trigger zones in a loaded scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "audio/music_in_scene.hpp"
#include "audio/sound_manager.hpp"
#include "foundations/saved_game.hpp"
#include "platform/audio/null_audio_backend.hpp"
#include "platform/core/engine.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/resources.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

// Clip names of the game's sound recipes, one clip is rendered per recipe.
std::vector<std::string> RecipeNames(const std::string& kind) {
  // Directory order is unspecified, so callers must not rely on the order of the names. The file
  // extension is cut off, which leaves the clip name.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(ZR_ASSET_DIR) / "SoundRecipes" / kind)) {
    names.push_back(entry.path().stem().string());
  }
  return names;
}

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { audio().UseBackend(std::make_unique<NullAudioBackend>()); }

  AudioSystem& audio() { return engine.Module<AudioSystem>(); }
  const std::deque<PlayRecord>& log() { return audio().PlayLog(); }

  // Frames of 1/60 s, game and real time alike.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Cleared before every tick, so a value set during the previous one does not carry over and
      // shorten the step.
      engine.Clock().clamp_next_frame = false;
      engine.Tick(1.0 / 60.0);
    }
  }

  Engine engine;
};

TEST_F(SoundManagerTest, EveryClipGetsItsOwnSourceAndANamedOneShotPlaysAtThePitchAsked) {
  SoundManager* sounds = SoundManager::Get();
  ASSERT_NE(sounds, nullptr);
  for (const auto& [kind, prefix] : {std::pair{"Sounds", "Sound: "}, {"Music", "Music: "}}) {
    const bool music = std::string(kind) == "Music";
    for (const std::string& name : RecipeNames(kind)) {
      // Sounds and music have separate key lookups; a key of 0 is the answer for an unknown name,
      // hence the check for more than 0.
      const int key = music ? sounds->GetKeyMusic(name) : sounds->GetKeySound(name);
      EXPECT_GT(key, 0) << name;
      Object* holder = sounds->GetObject()->Find(prefix + name);
      ASSERT_NE(holder, nullptr) << prefix << name;
      AudioSource* source = holder->GetComponent<AudioSource>();
      ASSERT_NE(source, nullptr);
      ASSERT_NE(source->Clip(), nullptr);
      EXPECT_EQ(source->Clip()->Name(), name);
      // Music sources loop and effect sources do not.
      EXPECT_EQ(source->Loop(), music) << name;
      EXPECT_FALSE(source->IsPlaying()) << name;
    }
  }
  // Keys run 1, 2, 3... within each kind, and music names are not sound names.
  EXPECT_EQ(sounds->GetKeySound(""), 0);
  EXPECT_EQ(sounds->GetKeySound("music_logo"), 0);
  std::set<int> keys;
  for (const std::string& name : RecipeNames("Sounds")) keys.insert(sounds->GetKeySound(name));
  // The set is sorted, so its last element is the largest key. It may equal the count, because
  // keys start at 1.
  EXPECT_LE(*keys.rbegin(), sounds->SoundCount());

  sounds->PlaySoundOneShoot("coin", 0.7f, 0.4f);
  sounds->PlaySoundOneShoot("coin", 0.55f);
  ASSERT_EQ(log().size(), 2u);
  EXPECT_EQ(log()[0].clip, "coin");
  EXPECT_TRUE(log()[0].one_shot);
  EXPECT_FLOAT_EQ(log()[0].pitch, 0.7f);
  EXPECT_FLOAT_EQ(log()[0].volume, 0.4f);
  // Overlaps the first, and the volume given stays on the source.
  EXPECT_FLOAT_EQ(log()[1].pitch, 0.55f);
  EXPECT_FLOAT_EQ(log()[1].volume, 0.4f);
  EXPECT_FALSE(log()[1].muted);

  // A name that is not loaded plays nothing.
  sounds->PlaySound("no such clip");
  // "coin" exists as a sound but not as music, so asking for it here starts nothing either.
  sounds->PlayMusic("coin", true);
  EXPECT_EQ(log().size(), 2u);
}

// The log size tells the two kinds of play apart: a full play during the clip adds no record, a
// plain play adds one at once.
TEST_F(SoundManagerTest, FullPlaysWaitForTheClipWhilePlainPlaysRestartIt) {
  SoundManager* sounds = SoundManager::Get();
  AudioSource* step = sounds->SoundSource("step3");
  ASSERT_NE(step, nullptr);
  sounds->PlaySoundFull("step3", 0.9f, 0.1f);
  Frames(1);
  ASSERT_TRUE(step->IsPlaying());
  // The clip still sounds from the call one frame earlier, so this one is dropped and the log
  // stays at one record.
  sounds->PlaySoundFull("step3", 0.8f, 0.1f);
  EXPECT_EQ(log().size(), 1u);
  EXPECT_FLOAT_EQ(step->Volume(), 0.1f);
  sounds->PlaySound("step3", 0.8f);
  ASSERT_EQ(log().size(), 2u);
  EXPECT_FALSE(log()[1].one_shot);
  EXPECT_FLOAT_EQ(log()[1].pitch, 0.8f);
  // Once the footstep is over the next full play starts it again.
  Frames(static_cast<int>(step->Clip()->Length() / 0.8 * 60.0) + 3);
  // At pitch 0.8 a clip lasts its length divided by 0.8. One of 0.5 s would sound for 0.625 s, or
  // 37.5 frames, cut to 37; the three frames added make up for the cut and leave a margin.
  ASSERT_FALSE(step->IsPlaying());
  sounds->PlaySoundFull("step3", 1.0f, 0.1f);
  EXPECT_EQ(log().size(), 3u);
}

TEST_F(SoundManagerTest, TheSoundSwitchOffSilencesEveryEffectButNotTheMusic) {
  SavedGame::SetSoundOn(false);
  SoundManager* sounds = SoundManager::Get();
  EXPECT_FLOAT_EQ(sounds->GetSoundVolume(), 0.0f);
  sounds->PlaySound("coin");
  sounds->PlaySoundFull("coin");
  sounds->PlaySoundFull("coin", 1.0f, 1.0f);
  sounds->PlaySoundOneShoot("coin");
  // Giving a volume of 1 does not get past the switch: none of the five effect calls may reach the
  // log.
  sounds->PlaySoundOneShoot("coin", 1.0f, 1.0f);
  EXPECT_TRUE(log().empty());
  sounds->PlayMusic("music_level_a", true);
  ASSERT_EQ(log().size(), 1u);
  EXPECT_EQ(log()[0].clip, "music_level_a");

  // Switched on again from the settings.
  sounds->SoundVolume(1.0f);
  sounds->PlaySoundOneShoot("coin");
  ASSERT_EQ(log().size(), 2u);
  // The call names no volume, so the source has to be back at full loudness after the switch.
  EXPECT_FLOAT_EQ(log()[1].volume, 1.0f);
}

TEST_F(SoundManagerTest, MusicKeepsPlayingWhenAskedAgainAndCrossFadesToANewTrack) {
  SoundManager* sounds = SoundManager::Get();
  AudioSource* a = sounds->MusicSource("music_level_a");
  AudioSource* b = sounds->MusicSource("music_boss");
  ASSERT_TRUE(a && b);
  sounds->PlayMusic("music_level_a", true);
  // 90 frames are 1.5 s, enough for the track to reach its full volume before it is measured.
  Frames(90);
  ASSERT_TRUE(a->IsPlaying());
  const float settled = a->Volume();
  EXPECT_FLOAT_EQ(settled, 1.0f);
  // Kept to show that a repeated request adds no start; the volume check beside it shows that the
  // fade does not begin anew.
  const std::size_t starts = log().size();

  // A level naming the track the menu already plays.
  sounds->PlayMusic("music_level_a", true);
  Frames(2);
  EXPECT_EQ(log().size(), starts);
  EXPECT_FLOAT_EQ(a->Volume(), settled);

  sounds->PlayMusic("music_boss", true);
  // The new track starts silent but is the current one at once, before the old one has faded.
  EXPECT_FLOAT_EQ(b->Volume(), 0.0f);
  EXPECT_EQ(sounds->CurrentMusic(), b);
  // Ten frames, about 0.17 s, land in the middle of the fade: both tracks sound, one rising and
  // one falling.
  Frames(10);
  EXPECT_GT(b->Volume(), 0.2f);
  EXPECT_LT(a->Volume(), 0.8f);
  EXPECT_TRUE(a->IsPlaying());
  // After 70 frames in all the old track is stopped, not just turned down to silence.
  Frames(60);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_TRUE(b->IsPlaying());
  EXPECT_FLOAT_EQ(b->Volume(), 1.0f);

  // Stopping a track that has already ended must leave the current one alone.
  sounds->StopMusic("music_level_a");
  EXPECT_TRUE(b->IsPlaying());
  sounds->StopMusic("music_boss");
  EXPECT_FALSE(b->IsPlaying());
}

TEST_F(SoundManagerTest, ASceneStopsTheCurrentTrackWhenMusicIsSwitchedOff) {
  SoundManager* sounds = SoundManager::Get();
  sounds->PlayMusic("music_menu", true);
  Frames(1);
  ASSERT_TRUE(sounds->MusicSource("music_menu")->IsPlaying());
  // The switch is turned off while the track sounds; the scene's music component then has to stop
  // it within two frames.
  SavedGame::SetMusicOn(false);
  engine.CreateObject("Music")->AddComponent<MusicInScene>();
  Frames(2);
  EXPECT_FALSE(sounds->MusicSource("music_menu")->IsPlaying());
  // Still the one record from the menu track, so the component started nothing of its own.
  EXPECT_EQ(log().size(), 1u);
}

// A player walks into a boss arena and out through its door.
TEST_F(SoundManagerTest, ZonesChangeTheMusicOnEntryAndSoundWhenLeft) {
  // Must be set before LoadSceneNow, which gets its objects through this builder. A scene file
  // that is not found makes it return false.
  engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
    const auto file = Resources::FindFile("Scenes/" + name, {".json"});
    return file && ObjectBuilder::LoadScene(*file, scene);
  });
  ASSERT_TRUE(engine.LoadSceneNow("sound_zones"));
  Object* walker = engine.ActiveScene().Find("Walker");
  // Held in a Ref because the zone is destroyed during the test: the Ref then reads as empty,
  // where a plain pointer would dangle.
  Ref<Object> zone(engine.ActiveScene().Find("BossMusic"));
  ASSERT_TRUE(walker && zone);
  // Reads the whole log on each call, so later expectations list the earlier clips too.
  auto clips = [this] {
    std::vector<std::string> out;
    for (const PlayRecord& r : log()) out.push_back(r.clip);
    return out;
  };
  // The walker starts outside the zones, so some frames without a sound come first.
  Frames(3);
  EXPECT_TRUE(log().empty());
  walker->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
  Frames(5);
  EXPECT_EQ(clips(), std::vector<std::string>{"music_boss"});
  // Used once: a zone placed in the scene, not taken from a pool, is destroyed.
  EXPECT_FALSE(zone);
  walker->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
  Frames(5);
  EXPECT_EQ(clips(), (std::vector<std::string>{"music_boss", "door_close"}));
}

}  // namespace
}  // namespace zr
