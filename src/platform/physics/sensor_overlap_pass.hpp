#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <box2d/box2d.h>

namespace zr {

class Collider2D;
class ContactRecorder;
class LayerCollisionMatrix;

// Box2D makes no contact unless one of the two bodies is dynamic, so a static
// trigger zone would never notice an enemy whose kinematic body (or bodiless
// collider) its navigation agent moves. After each step this pass tests every
// trigger that is not dynamic against the non-dynamic colliders it overlaps (one of
// the two moving), and reports the overlaps that begin and end to the recorder.
class SensorOverlapPass {
 public:
  void Run(b2World& world, const std::vector<Collider2D*>& colliders, const LayerCollisionMatrix& matrix,
           ContactRecorder& recorder);
  // Ends every overlap of a collider that leaves the world.
  void Forget(const Collider2D& collider, ContactRecorder& recorder);
  std::size_t PairCount() const { return m_pairs.size(); }

 private:
  struct Pair {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
  };

  std::map<std::uint64_t, Pair> m_pairs;
  std::map<std::uint64_t, Pair> m_found;
};

}  // namespace zr
