/*
 * Turns four recipe values into a loudness curve: Level follows the held curve until the gate
 * ends, then fades from wherever that curve had got to.
 */
#include "envelope.hpp"

#include <algorithm>

#include "recipe_node.hpp"

namespace zr::synth {

Envelope Envelope::Parse(const RecipeNode& node) {
  node.ExpectObject({"attack", "decay", "sustain", "release"});
  Envelope e;
  e.m_attack = node.NumberIn("attack", e.m_attack, 0.0, 30.0);
  e.m_decay = node.NumberIn("decay", e.m_decay, 0.0, 30.0);
  e.m_sustain = node.NumberIn("sustain", e.m_sustain, 0.0, 1.0);
  e.m_release = node.NumberIn("release", e.m_release, 0.0, 30.0);
  return e;
}

double Envelope::HeldLevel(double t) const {
  if (t < m_attack) return t / m_attack;
  t -= m_attack;
  if (t < m_decay) {
    const double left = 1.0 - t / m_decay;
    return m_sustain + (1.0 - m_sustain) * left * left;
  }
  return m_sustain;
}

double Envelope::Level(double t, double gate) const {
  if (t < 0.0) return 0.0;
  if (t < gate) return HeldLevel(t);
  const double since = t - gate;
  if (since >= m_release) return 0.0;
  const double left = 1.0 - since / m_release;
  // HeldLevel(gate) lets a note released mid-attack fade without a jump: attack 0.1 and gate 0.05
  // start the release at 0.5.
  return HeldLevel(gate) * left * left;
}

}  // namespace zr::synth
