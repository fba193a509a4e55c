#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/contact_event.hpp"

namespace zr {

class Collider2D;
class LayerCollisionMatrix;

// Listens to Box2D while the world is locked and only records: per pair of colliders
// it counts the touching fixture pairs (a capsule or a concave polygon has several
// fixtures) and queues an enter when the first begins and, for triggers, an exit when
// the last ends. Box2D also reports ends synchronously when a fixture or body is
// destroyed outside a step; those are queued the same way, never delivered on the spot.
// As the contact filter it applies the layer collision matrix.
class ContactRecorder : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactRecorder(const LayerCollisionMatrix& matrix) : m_matrix(matrix) {}

  bool ShouldCollide(b2Fixture* fixture_a, b2Fixture* fixture_b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // The same bookkeeping for overlaps found outside Box2D's contacts.
  void BeginPair(Collider2D& a, Collider2D& b, bool sensor, Vector2 velocity_a, Vector2 velocity_b);
  void EndPair(Collider2D& a, Collider2D& b);

  std::vector<ContactEvent>& Queue() { return m_queue; }
  // Pairs of colliders touching now.
  std::size_t TouchingPairs() const { return m_touching.size(); }

 private:
  struct PairState {
    int count = 0;
    bool sensor = false;
  };

  const LayerCollisionMatrix& m_matrix;
  std::unordered_map<std::uint64_t, PairState> m_touching;
  std::vector<ContactEvent> m_queue;
};

}  // namespace zr
