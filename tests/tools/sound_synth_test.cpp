/*
 * Runs the sound tool as a separate process on small recipes and checks the WAV files it writes:
 * same bytes on every run, peak level, length and a loop without a seam. Broken recipes must end
 * in an error that names the file and the place, with no output left behind. The last test runs no
 * tool; it loads the clips the game uses through the resource roots and holds them to the same
 * peak levels. PeakDb is the measure shared by both halves.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/program_run.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/engine.hpp"
#include "platform/data/json_file.hpp"
#include "platform/data/resources.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

// Loudest sample of a clip in dBFS.
double PeakDb(const AudioClip& clip) {
  // Samples are compared as int, because the opposite of -32768 does not fit in 16 bits.
  int peak = 0;
  for (std::int16_t s : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // A peak of 32767 gives 0 dB and one of 23197 gives 20 * log10(0.708), about -3 dB. A silent or
  // empty clip gives minus infinity, which fails any comparison with a finite level.
  return 20.0 * std::log10(peak / 32767.0);
}

// Gives each test its own scratch folder and a way to run the tool on files in it. `errors` holds
// the output of the latest Render only, so it has to be looked at before the next call.
class SoundSynthTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) const { return dir.Write(name, text); }

  // Runs the tool on one recipe (no shell); its error output is kept in `errors`.
  int Render(const std::string& recipe, const std::string& output) {
    // One name serves every run: RunProgram truncates the file when it opens it, so `errors` never
    // mixes two runs.
    const std::string err_file = (dir / "stderr.txt").string();
    // Answers -1 when the tool could not be started, so a caller that expects 0 notices that as
    // well.
    const int rc = RunProgram(ZR_SOUND_SYNTH, {recipe, "-o", output}, err_file);
    errors = ReadTextFile(err_file).value_or("");
    return rc;
  }

  static std::string Bytes(const std::string& file) {
    // Reads the raw characters, white space included. A file that cannot be opened gives an empty
    // string, so equal results mean something only together with the exit codes and the clip read
    // afterwards.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  ScratchDir dir{"zr_sound_synth"};
  std::string errors;
};

// A sound effect is normalised to -3 dBFS and music to -9 dBFS unless the recipe says
// otherwise, and the same recipe always gives the same bytes (noise included).
TEST_F(SoundSynthTest, RendersTinyRecipesIdenticallyAtTheirPeakLevel) {
  struct Case {
    const char* name;
    const char* recipe;
    double peak_db;
    double seconds;
  };
  // The lengths follow from the recipes. "sound" lasts as long as its longer layer, 0.1 s plus a
  // release of 0.1 s. "music" has 2 bars of 4 beats, and at 120 beats a minute a beat is 0.5 s, so
  // it lasts 4 s; the release of its last note does not add to that.
  const Case cases[] = {
      {"sound", R"({"seed": 4, "layers": [
         {"wave": "noise", "duration": 0.05, "gain": 3.0, "filter": {"type": "lowpass", "cutoff": 900, "cutoff_end": 200}},
         {"wave": "saw", "duration": 0.1, "freq": 300, "freq_end": 90, "drive": 4, "envelope": {"attack": 0.01, "release": 0.1}}]})",
       -3.0, 0.2},
      {"quiet_sound", R"({"peak_db": -12, "layers": [{"wave": "square", "duration": 0.1, "freq": 220}]})", -12.0, 0.12},
      {"music", R"({"bpm": 120, "steps_per_bar": 4, "bars": 2, "instruments": {
         "beep": {"root": "A4", "layers": [{"wave": "sine", "freq": 440, "envelope": {"release": 0.8}}]},
         "hiss": {"layers": [{"wave": "noise", "duration": 0.05}]}},
         "tracks": [{"instrument": "beep", "pattern": ["A4 - C5 .", "E5:0.5 . . ."]},
                    {"instrument": "hiss", "gain": 0.5, "pattern": ["x x x x"]}]})",
       -9.0, 4.0},
  };
  Engine engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string recipe = Write(std::string(c.name) + ".json", c.recipe);
    const std::string first = (dir / (std::string(c.name) + "_1.wav")).string();
    const std::string second = (dir / (std::string(c.name) + "_2.wav")).string();
    ASSERT_EQ(Render(recipe, first), 0) << errors;
    // The second run goes to a file of its own so that both can be compared. Only the first recipe
    // names a seed, so the music case also shows that noise without one repeats.
    ASSERT_EQ(Render(recipe, second), 0) << errors;
    EXPECT_EQ(Bytes(first), Bytes(second));

    const auto clip = AudioClip::ReadFile(first, c.name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 22050);
    // At -3 dB a tolerance of 0.01 dB is about 27 steps of a 16-bit sample, enough for rounding
    // but not for a different gain.
    EXPECT_NEAR(PeakDb(*clip), c.peak_db, 0.01);
    EXPECT_NEAR(clip->Length(), c.seconds, 0.01);
  }
}

// A music clip is exactly its bars long: a note ringing past the end comes back at the
// start, so the loop has no seam and no silence gap.
TEST_F(SoundSynthTest, MusicTailsWrapToTheStartOfTheLoop) {
  // Four steps share a bar of 2 s, so the only note starts at 1.5 s and its release of 1 s has to
  // run past the end of the clip.
  const std::string recipe = Write("loop.json", R"({"bpm": 120, "steps_per_bar": 4, "bars": 1,
      "instruments": {"tone": {"layers": [{"wave": "sine", "freq": 440, "envelope": {"release": 1.0}}]}},
      "tracks": [{"instrument": "tone", "pattern": [". . . x"]}]})");
  const std::string out = (dir / "loop.wav").string();
  ASSERT_EQ(Render(recipe, out), 0) << errors;
  const auto clip = AudioClip::ReadFile(out, "loop");
  ASSERT_TRUE(clip);
  // A tail appended instead of wrapped would make the clip longer. The check is fatal because the
  // ranges below index into this many samples.
  ASSERT_EQ(clip->Frames(), 44100u);  // one 2 s bar
  const auto& s = clip->Samples();
  // The note starts on the last beat (1.5 s); its release sounds during the first beat.
  const auto loudest = [&](std::size_t begin, std::size_t end) {
    // The range is half open and counted in samples, 22050 to the second.
    int peak = 0;
    for (std::size_t i = begin; i < end; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
  };
  // The first 0.09 s has no note of its own, so a peak here can only be the wrapped tail.
  EXPECT_GT(loudest(0, 2000), 3000);
  // From 1.0 s to 1.5 s the tail has ended and the note has not begun, so the samples must be
  // exactly zero.
  EXPECT_EQ(loudest(22050, 33075), 0);
  // The last and first samples are neighbours when the clip loops. A 440 Hz sine with a peak of -9
  // dBFS moves by at most about 1460 from one sample to the next, so 2000 allows a smooth join and
  // not a click.
  EXPECT_LT(std::abs(s.back() - s.front()), 2000);
}

TEST_F(SoundSynthTest, RefusesMalformedRecipesNamingTheFileAndThePlace) {
  struct Case {
    const char* recipe;
    const char* expected;
  };
  // Apart from the text that is not JSON at all, each message starts with the JSON pointer of the
  // faulty place. Indexes in the pointer count from 0 while steps count from 1, so "H2" is step 1
  // of pattern 0. The recipe without "steps_per_bar" is held to 16 steps.
  const Case cases[] = {
      {R"({"layers": [{"wave": "sqaure", "duration": 0.1, "freq": 200}]})", "/layers/0/wave: unknown wave \"sqaure\""},
      {R"({"layers": [{"wave": "sine", "duration": 0.1, "freq": 200, "envelope": {"atack": 0.1}}]})",
       "/layers/0/envelope/atack: unknown key"},
      {R"({"layers": [{"wave": "sine", "freq": 200}]})", "/layers/0: missing \"duration\""},
      {R"({"layers": [{"wave": "sine", "duration": 0.1, "freq": 200, "filter": {"type": "lowpass", "cutoff": -5}}]})",
       "/layers/0/filter/cutoff: -5 is out of range"},
      {R"({"layers": [{"wave": "sine", "duration": 0.1, "freq": 200},]})", "not valid JSON"},
      {R"({"oscillators": []})", "/: a recipe has \"layers\""},
      {R"({"bpm": 120, "bars": 1, "instruments": {"a": {"layers": [{"wave": "sine", "freq": 440}]}},
          "tracks": [{"instrument": "a", "pattern": ["x . ."]}]})",
       "/tracks/0/pattern/0: a bar has 16 steps, this one has 3"},
      {R"({"bpm": 120, "bars": 1, "steps_per_bar": 2, "instruments": {"a": {"layers": [{"wave": "sine", "freq": 440}]}},
          "tracks": [{"instrument": "a", "pattern": ["H2 ."]}]})",
       "/tracks/0/pattern/0: step 1: \"H2\" is not a note"},
      {R"({"bpm": 120, "bars": 1, "steps_per_bar": 2, "instruments": {},
          "tracks": [{"instrument": "drums", "pattern": ["x ."]}]})",
       "/tracks/0/instrument: no instrument named \"drums\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The space and the brackets in the name show that the path reaches the tool and its message
    // unchanged.
    const std::string recipe = Write("bad (1).json", c.recipe);
    const std::string out = (dir / "bad.wav").string();
    // A tool that failed to start would pass this line too; the two checks of the error text show
    // that it ran and refused the recipe.
    EXPECT_NE(Render(recipe, out), 0);
    EXPECT_NE(errors.find(recipe + ": "), std::string::npos) << errors;
    EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
    // The cases share one output name and nothing deletes it in between, so a file written by one
    // case would fail the later ones too.
    EXPECT_FALSE(fs::exists(out));
  }
}

// The build renders every recipe; every clip the game or its content names is there,
// loads as the game loads it, and sits at the common loudness.
TEST(GameSounds, EveryNamedClipIsBuiltAndEvenlyLoud) {
  const std::vector<std::string> sounds = {
      "step3",          "expl",           "puli_1",         "roar_2",      "MonsterStep",    "shot_smg",
      "shot_pistol",    "shot_spark",     "shot_shotgun",   "shot_rifle",  "shot_sniper",    "shot_laser_1",
      "shot_laser_2",   "shot_laser_3",   "shot_rocket",    "shot_cannon", "shot_acid",      "shot_fan",
      "shot_enemy",     "shot_drone",     "shot_turret",    "hit_wall",    "hit_body",       "hit_spark",
      "rocket_expl",    "cannon_expl",    "swing",          "kick_hit",    "zombie_voice_1", "zombie_voice_2",
      "zombie_voice_3", "zombie_death_1", "zombie_death_2", "zombie_bite", "clown_scream",   "zombie_roar",
      "boss_shoot",     "miniboss_shoot", "miniboss_bite",  "npc_death",   "saw_hit",        "knife_hit",
      "rocket_launch",  "ring_shot",      "coin",           "safe_money",  "chest_open",     "buff_pickup",
      "energy_block",   "door_close"};
  // Kept apart from the sounds because folder, length and level differ.
  const std::vector<std::string> music = {"music_logo",     "music_menu",          "music_comics",  "music_loadout",
                                          "music_level_a",  "music_level_b",       "music_level_c", "music_boss",
                                          "music_miniboss", "music_congratulation"};
  Engine engine;
  for (const std::string& name : sounds) {
    SCOPED_TRACE(name);
    AudioClip* clip = Resources::Load<AudioClip>("GameSounds/Sounds/" + name);
    // Fatal, so the test ends at the first clip that is missing, and the trace above names it.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), name);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_GT(clip->Length(), 0.02);
    EXPECT_LE(clip->Length(), 1.5);
    // This is the level the tool gives a sound whose recipe sets none, so a recipe with a
    // "peak_db" of its own away from -3 fails here.
    EXPECT_NEAR(PeakDb(*clip), -3.0, 0.1);
  }
  for (const std::string& name : music) {
    SCOPED_TRACE(name);
    AudioClip* clip = Resources::Load<AudioClip>("GameSounds/Music/" + name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_GT(clip->Length(), 8.0);
    // Music peaks 6 dB below the sounds, at about half their amplitude.
    EXPECT_NEAR(PeakDb(*clip), -9.0, 0.1);
  }
}

}  // namespace
}  // namespace zr
