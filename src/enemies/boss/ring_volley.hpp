#pragma once

namespace zr {

class DamageBox;
class Object;

// A ring of projectiles as the boss and the mini-boss fire it: 19 shots 20 degrees
// apart starting at 20 degrees (the last flies the way of the first, so that bearing
// hits twice as hard), the whole ring turned 5 degrees further every volley, and back
// to the start once the turn would pass 100 degrees.
class RingVolley {
 public:
  static constexpr int kCount = 19;
  static constexpr float kStep = 20.0f;
  static constexpr float kTurnPerVolley = 5.0f;
  static constexpr float kMaxTurn = 100.0f;

  // Fires one ring of pooled `bullet` copies from `origin`, each carrying `damage`,
  // turned from `rotation`; then turns the next ring.
  void Fire(const Object* bullet, const Object& origin, float rotation, const DamageBox& damage);
  void Reset() { m_offset = 0.0f; }
  float Offset() const { return m_offset; }

 private:
  float m_offset = 0.0f;
};

}  // namespace zr
