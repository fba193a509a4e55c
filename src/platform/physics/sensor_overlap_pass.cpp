/*
 * Finds overlapping trigger pairs that Box2D makes no contact for and turns them into begin and
 * end events. Run queries the world around each trigger fixture, lets OverlapCollector filter and
 * test the candidates, gathers the pairs in m_found, and compares them with m_pairs from the
 * previous run. Forget removes a departing collider's pairs at once, which must happen before the
 * collider dies because m_pairs holds raw pointers that the next Run may hand to the recorder.
 */
#include "platform/physics/sensor_overlap_pass.hpp"

#include <algorithm>

#include "platform/physics/collider2d.hpp"
#include "platform/physics/contact_recorder.hpp"
#include "platform/physics/layer_collision_matrix.hpp"

namespace zr {
namespace {

std::uint64_t PairKey(const Collider2D& a, const Collider2D& b) {
  const std::uint64_t lo = std::min(a.Id(), b.Id());
  const std::uint64_t hi = std::max(a.Id(), b.Id());
  // Ids 3 and 7 give 7 in the high half and 3 in the low half, whichever comes first. Maps sorted
  // by this key report events in a repeatable order.
  return (hi << 32) | lo;
}

bool FixturesOverlap(const b2Fixture& f, const b2Fixture& g) {
  const b2Shape* sf = f.GetShape();
  const b2Shape* sg = g.GetShape();
  // A chain shape has one child per edge, and b2TestOverlap takes one child of each shape.
  for (int32 i = 0; i < sf->GetChildCount(); ++i) {
    for (int32 j = 0; j < sg->GetChildCount(); ++j) {
      if (b2TestOverlap(sf, i, sg, j, f.GetBody()->GetTransform(), g.GetBody()->GetTransform())) return true;
    }
  }
  return false;
}

bool IsDynamic(const b2Fixture& f) { return f.GetBody()->GetType() == b2_dynamicBody; }

// Collects, for one fixture of a trigger, the colliders its pairs are made with:
// neither side dynamic (those are Box2D's own contacts), not on the same body, at
// least one side moving, layers that touch, shapes that overlap. The overlap is
// tested from the moving side, as Box2D would.
class OverlapCollector : public b2QueryCallback {
 public:
  OverlapCollector(Collider2D& trigger, const b2Fixture& fixture, const LayerCollisionMatrix& matrix,
                   std::vector<Collider2D*>& found)
      : m_trigger(trigger),
        m_fixture(fixture),
        m_moves(trigger.MovesWithoutDynamics()),
        m_matrix(matrix),
        m_found(found) {}

  // Returning false would end the whole query, so rejected fixtures return true as well.
  bool ReportFixture(b2Fixture* other) override {
    Collider2D* collider = reinterpret_cast<Collider2D*>(other->GetUserData().pointer);
    if (!collider || collider == &m_trigger) return true;
    if (IsDynamic(*other) || other->GetBody() == m_fixture.GetBody()) return true;
    const bool other_moves = collider->MovesWithoutDynamics();
    if (!m_moves && !other_moves) return true;
    if (!m_matrix.Collides(Collider2D::FixtureLayer(m_fixture), Collider2D::FixtureLayer(*other))) return true;
    // The query only matched bounding boxes; the exact shapes decide here.
    if ((m_moves && FixturesOverlap(m_fixture, *other)) || (other_moves && FixturesOverlap(*other, m_fixture))) {
      m_found.push_back(collider);
    }
    return true;
  }

 private:
  Collider2D& m_trigger;
  const b2Fixture& m_fixture;
  bool m_moves;
  const LayerCollisionMatrix& m_matrix;
  std::vector<Collider2D*>& m_found;
};

}  // namespace

void SensorOverlapPass::Run(b2World& world, const std::vector<Collider2D*>& colliders,
                            const LayerCollisionMatrix& matrix, ContactRecorder& recorder) {
  m_found.clear();
  std::vector<Collider2D*> hits;
  // Every pair holds a trigger, so only triggers look around: a horde of solid
  // enemies costs nothing here.
  for (Collider2D* collider : colliders) {
    if (!collider->IsTrigger()) continue;
    for (b2Fixture* fixture : collider->Fixtures()) {
      // A dynamic trigger gets its contacts from Box2D itself, so its fixtures are not searched.
      if (IsDynamic(*fixture)) break;
      for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
        hits.clear();
        OverlapCollector collector(*collider, *fixture, matrix, hits);
        world.QueryAABB(&collector, fixture->GetAABB(child));
        for (Collider2D* other : hits) {
          Collider2D* lo = collider->Id() < other->Id() ? collider : other;
          Collider2D* hi = lo == collider ? other : collider;
          // emplace keeps the first entry, so a pair met through several fixtures, or from both
          // sides when both are triggers, counts once.
          m_found.emplace(PairKey(*lo, *hi), Pair{lo, hi});
        }
      }
    }
  }
  for (const auto& [key, pair] : m_found) {
    // With A-B and A-C from last time and A-B and B-C now, B-C begins, A-C ends and A-B stays
    // silent.
    if (!m_pairs.count(key)) recorder.BeginPair(*pair.a, *pair.b, true, {}, {});
  }
  for (const auto& [key, pair] : m_pairs) {
    if (!m_found.count(key)) recorder.EndPair(*pair.a, *pair.b);
  }
  // This run's pairs become the next baseline; the old ones are cleared when Run starts again.
  m_pairs.swap(m_found);
}

void SensorOverlapPass::Forget(const Collider2D& collider, ContactRecorder& recorder) {
  for (auto it = m_pairs.begin(); it != m_pairs.end();) {
    if (it->second.a == &collider || it->second.b == &collider) {
      // Copied because erase destroys the entry before the recorder is told.
      const Pair pair = it->second;
      it = m_pairs.erase(it);
      recorder.EndPair(*pair.a, *pair.b);
    } else {
      ++it;
    }
  }
}

}  // namespace zr
