#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "layer.hpp"
#include "mono_clip.hpp"

namespace zr::synth {

class RecipeNode;

// A looping track written as a step sequencer: named instruments (layers, as in a sound
// effect, written at the instrument's root note) and tracks that play one instrument
// from a pattern of bars. A bar is a string of steps separated by spaces:
//   "C2"  a note (sharps "C#2", flats "Eb2"), "x" the instrument at its root pitch,
//   "-"   holds the note before it one more step, "." a rest;
//   ":0.5" after a note or "x" sets its velocity. An empty string is a silent bar.
// The pattern list repeats until the track has played `bars` bars. Release tails that
// run past the end are folded back onto the start, so the clip loops without a seam.
class MusicRecipe {
 public:
  static MusicRecipe Parse(const RecipeNode& root);
  MonoClip Render() const;

 private:
  struct Instrument {
    double root_hz = 440.0;
    double gate = 1.0;  // share of the written note length that is held
    std::vector<Layer> layers;
  };
  struct Note {
    int step = 0;
    int length = 1;  // in steps
    double pitch_ratio = 1.0;
    double velocity = 1.0;
  };
  struct Track {
    std::string instrument;
    double gain = 1.0;
    std::vector<Note> notes;
  };

  static Track ParseTrack(const RecipeNode& node, int steps_per_bar, int bars, double root_hz);

  int m_sample_rate = 22050;
  std::uint64_t m_seed = 1;
  double m_bpm = 120.0;
  int m_steps_per_bar = 16;
  int m_bars = 8;
  double m_peak_db = -9.0;
  std::map<std::string, Instrument> m_instruments;
  std::vector<Track> m_tracks;
};

}  // namespace zr::synth
