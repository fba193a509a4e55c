#pragma once

namespace zr::synth {

class RecipeNode;

// Attack, decay, sustain, release. The note is held for its gate time, then releases;
// decay and release fall along a curve rather than a straight line, which is how a
// struck or plucked thing dies away.
class Envelope {
 public:
  static Envelope Parse(const RecipeNode& node);

  double Release() const { return m_release; }
  // Level at t seconds after the note starts, for a note held `gate` seconds.
  double Level(double t, double gate) const;

 private:
  double HeldLevel(double t) const;

  double m_attack = 0.002;
  double m_decay = 0.0;
  double m_sustain = 1.0;
  double m_release = 0.02;
};

}  // namespace zr::synth
