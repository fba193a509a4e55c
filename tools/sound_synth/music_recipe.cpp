/*
 * Turns step patterns into timed notes and mixes them into a loop of fixed length. Parse reads the
 * instruments before the tracks, because a track's notes are stored as pitch ratios to its
 * instrument's root. ParseTrack expands the repeating pattern into notes numbered from the start
 * of the loop. Render then plays each note through all layers of its instrument, adds the voices
 * to one buffer and normalises the sum.
 */
#include "music_recipe.hpp"

#include <cmath>
#include <sstream>

#include "noise_generator.hpp"
#include "recipe_node.hpp"
#include "sample_rate.hpp"

namespace zr::synth {
namespace {

// "A4" is 440 Hz; "C#2", "Eb3" and so on, octaves 0 to 8.
bool NoteFrequency(const std::string& name, double& hz) {
  // Semitones above C, since octave numbers change at C and not at A.
  static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
  int semitone = kSemitones[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#')
    semitone += 1, ++i;
  else if (name[i] == 'b')
    semitone -= 1, ++i;
  // Exactly one octave digit must be left, which turns away "C#" and "C10".
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return false;
  // A4 gives 12 * 5 + 9 = 69 and so 440 Hz; C2 gives 36, about 65.4 Hz.
  const int midi = 12 * (name[i] - '0' + 1) + semitone;
  hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
  return true;
}

}  // namespace

MusicRecipe::Track MusicRecipe::ParseTrack(const RecipeNode& node, int steps_per_bar, int bars, double root_hz) {
  Track track;
  track.instrument = node.String("instrument");
  track.gain = node.NumberIn("gain", 1.0, 0.0, 4.0);
  const std::vector<RecipeNode> pattern = node.Child("pattern").Elements();
  if (pattern.empty()) node.Child("pattern").Fail("a pattern needs at least one bar");

  // Kept across bars, so a "-" at the start of a bar extends the last note of the bar before. An
  // index stays valid when the notes vector grows.
  int open = -1;  // index of the note a "-" extends, or none
  for (int bar = 0; bar < bars; ++bar) {
    // With two bars in the pattern, bar 5 plays entry 1. If the pattern does not divide the bar
    // count, the last repeat is cut short.
    const RecipeNode& bar_node = pattern[static_cast<std::size_t>(bar) % pattern.size()];
    const std::string text = bar_node.String();
    std::vector<std::string> tokens;
    std::istringstream in(text);
    for (std::string token; in >> token;) tokens.push_back(token);
    if (tokens.empty()) {
      // A silent bar also ends the held note, so a "-" in the next bar has nothing to extend.
      open = -1;
      continue;
    }
    if (static_cast<int>(tokens.size()) != steps_per_bar) {
      bar_node.Fail("a bar has " + std::to_string(steps_per_bar) + " steps, this one has " +
                    std::to_string(tokens.size()));
    }
    for (int s = 0; s < steps_per_bar; ++s) {
      const std::string& token = tokens[static_cast<std::size_t>(s)];
      const int step = bar * steps_per_bar + s;
      if (token == ".") {
        open = -1;
      } else if (token == "-") {
        if (open < 0) bar_node.Fail("step " + std::to_string(s + 1) + ": \"-\" holds nothing (no note before it)");
        ++track.notes[static_cast<std::size_t>(open)].length;
      } else {
        const std::size_t colon = token.find(':');
        // Without a colon, find gives npos and substr returns the whole token.
        const std::string pitch = token.substr(0, colon);
        Note note;
        note.step = step;
        if (colon != std::string::npos) {
          try {
            std::size_t used = 0;
            note.velocity = std::stod(token.substr(colon + 1), &used);
            // stod stops at the first character it cannot read, so the used length must match:
            // "C2:0.5" needs 3. The throw joins stod's own exceptions in the catch below, giving
            // one message for all of them.
            if (used != token.size() - colon - 1 || note.velocity < 0.0 || note.velocity > 2.0) throw 0;
          } catch (...) {
            bar_node.Fail("step " + std::to_string(s + 1) + ": bad velocity in \"" + token + "\" (0 to 2)");
          }
        }
        double hz = 0.0;
        if (pitch == "x") {
          note.pitch_ratio = 1.0;
        } else if (NoteFrequency(pitch, hz)) {
          // A4 on an instrument rooted at A3 gives 2, which doubles the frequencies of its layers.
          note.pitch_ratio = hz / root_hz;
        } else {
          bar_node.Fail("step " + std::to_string(s + 1) + ": \"" + token +
                        "\" is not a note (\"C2\", \"F#3\", \"Bb1\"), \"x\", \"-\" or \".\"");
        }
        track.notes.push_back(note);
        open = static_cast<int>(track.notes.size()) - 1;
      }
    }
  }
  return track;
}

MusicRecipe MusicRecipe::Parse(const RecipeNode& root) {
  root.ExpectObject(
      {"comment", "sample_rate", "seed", "bpm", "steps_per_bar", "bars", "peak_db", "instruments", "tracks"});
  MusicRecipe recipe;
  recipe.m_sample_rate = ParseSampleRate(root);
  // The limit is the largest 32-bit value, which a double holds exactly.
  recipe.m_seed = static_cast<std::uint64_t>(root.NumberIn("seed", 1, 0, 4294967295.0));
  recipe.m_bpm = root.RequiredNumberIn("bpm", 30.0, 300.0);
  recipe.m_steps_per_bar = static_cast<int>(root.NumberIn("steps_per_bar", 16, 1, 64));
  recipe.m_bars = static_cast<int>(root.RequiredNumberIn("bars", 1, 64));
  recipe.m_peak_db = root.NumberIn("peak_db", -9.0, -40.0, 0.0);

  for (const auto& [name, node] : root.Child("instruments").Members()) {
    node.ExpectObject({"comment", "root", "gate", "layers"});
    Instrument instrument;
    // Without a root the 440 Hz default stands.
    if (node.Has("root") && !NoteFrequency(node.String("root"), instrument.root_hz)) {
      node.Child("root").Fail("not a note name (\"A4\", \"C#2\")");
    }
    instrument.gate = node.NumberIn("gate", 1.0, 0.01, 1.0);
    const RecipeNode layers = node.Child("layers");
    for (const RecipeNode& layer : layers.Elements()) instrument.layers.push_back(Layer::Parse(layer, false));
    if (instrument.layers.empty()) layers.Fail("an instrument needs at least one layer");
    recipe.m_instruments.emplace(name, std::move(instrument));
  }

  const RecipeNode tracks = root.Child("tracks");
  for (const RecipeNode& node : tracks.Elements()) {
    node.ExpectObject({"comment", "instrument", "gain", "pattern"});
    const std::string name = node.String("instrument");
    // Looked up before the pattern is parsed, because the root is needed there. The check also
    // lets Render use at() on the name.
    const auto it = recipe.m_instruments.find(name);
    if (it == recipe.m_instruments.end()) node.Child("instrument").Fail("no instrument named \"" + name + "\"");
    recipe.m_tracks.push_back(ParseTrack(node, recipe.m_steps_per_bar, recipe.m_bars, it->second.root_hz));
  }
  if (recipe.m_tracks.empty()) tracks.Fail("music needs at least one track");
  return recipe;
}

MonoClip MusicRecipe::Render() const {
  // 240 is four beats of 60 seconds: at 120 bpm and 16 steps a step lasts 0.125 s.
  const double step_seconds = 240.0 / m_bpm / m_steps_per_bar;  // a bar is four beats
  const double frames_per_step = step_seconds * m_sample_rate;
  // Rounded once from the exact length. At 22050 Hz that step is 2756.25 frames; rounding it first
  // would put step 4 at 11024 instead of 11025.
  const auto loop_frames = static_cast<std::size_t>(std::lround(frames_per_step * m_steps_per_bar * m_bars));
  MonoClip clip;
  clip.sample_rate = m_sample_rate;
  clip.samples.assign(loop_frames, 0.0f);

  for (std::size_t t = 0; t < m_tracks.size(); ++t) {
    const Track& track = m_tracks[t];
    const Instrument& instrument = m_instruments.at(track.instrument);
    for (const Note& note : track.notes) {
      // Two steps of 0.125 s with a gate of 0.5 are held for 0.125 s.
      const double note_gate = note.length * step_seconds * instrument.gate;
      const auto note_frame = static_cast<std::size_t>(std::lround(note.step * frames_per_step));
      for (std::size_t l = 0; l < instrument.layers.size(); ++l) {
        const Layer& layer = instrument.layers[l];
        // Step and layer share one number: step 3, layer 2 gives 194. Steps count from the start
        // of the loop, so a repeated bar gets fresh noise, while the same recipe gives the same
        // noise again.
        const std::uint64_t seed =
            NoiseGenerator::Mix(NoiseGenerator::Mix(m_seed, t), static_cast<std::uint64_t>(note.step) * 64 + l);
        // A layer's own duration wins over the length of the note.
        const std::vector<float> voice =
            layer.Render(m_sample_rate, layer.Duration().value_or(note_gate), note.pitch_ratio, seed);
        const std::size_t start = note_frame + static_cast<std::size_t>(std::lround(layer.Start() * m_sample_rate));
        const auto level = static_cast<float>(track.gain * note.velocity);
        // The modulo folds tails onto the start: in a loop of 352800 frames, sample 1000 of a
        // voice starting at 352000 lands on frame 200.
        for (std::size_t s = 0; s < voice.size(); ++s) clip.samples[(start + s) % loop_frames] += voice[s] * level;
      }
    }
  }
  // Done after mixing, since overlapping voices may add up past 1. Track gains therefore set the
  // balance, not the final peak.
  clip.NormalisePeak(m_peak_db);
  return clip;
}

}  // namespace zr::synth
