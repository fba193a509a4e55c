#include "platform/physics/sensor_overlap_pass.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/contact_recorder.hpp"
#include "platform/physics/layer_collision_matrix.hpp"

namespace zr {
namespace {

std::uint64_t PairKey(const Collider2D& a, const Collider2D& b) {
  const std::uint64_t lo = std::min(a.Id(), b.Id());
  const std::uint64_t hi = std::max(a.Id(), b.Id());
  return (hi << 32) | lo;
}

bool FixturesOverlap(const b2Fixture& f, const b2Fixture& g) {
  const b2Shape* sf = f.GetShape();
  const b2Shape* sg = g.GetShape();
  for (int32 i = 0; i < sf->GetChildCount(); ++i) {
    for (int32 j = 0; j < sg->GetChildCount(); ++j) {
      if (b2TestOverlap(sf, i, sg, j, f.GetBody()->GetTransform(), g.GetBody()->GetTransform())) return true;
    }
  }
  return false;
}

class OverlapCollector : public b2QueryCallback {
 public:
  OverlapCollector(Collider2D& self, const b2Fixture& fixture, const LayerCollisionMatrix& matrix,
                   std::vector<Collider2D*>& found)
      : m_self(self), m_fixture(fixture), m_matrix(matrix), m_found(found) {}

  bool ReportFixture(b2Fixture* other) override {
    Collider2D* collider = reinterpret_cast<Collider2D*>(other->GetUserData().pointer);
    if (!collider || collider == &m_self) return true;
    // Pairs with a dynamic body are Box2D's own contacts.
    if (other->GetBody()->GetType() == b2_dynamicBody || other->GetBody() == m_fixture.GetBody()) return true;
    if (!m_self.IsTrigger() && !collider->IsTrigger()) return true;
    if (!m_matrix.Collides(m_self.GetObject()->Layer(), collider->GetObject()->Layer())) return true;
    if (FixturesOverlap(m_fixture, *other)) m_found.push_back(collider);
    return true;
  }

 private:
  Collider2D& m_self;
  const b2Fixture& m_fixture;
  const LayerCollisionMatrix& m_matrix;
  std::vector<Collider2D*>& m_found;
};

}  // namespace

void SensorOverlapPass::Run(b2World& world, const std::vector<Collider2D*>& colliders,
                            const LayerCollisionMatrix& matrix, ContactRecorder& recorder) {
  m_found.clear();
  std::vector<Collider2D*> hits;
  for (Collider2D* collider : colliders) {
    if (!collider->MovesWithoutDynamics()) continue;
    for (b2Fixture* fixture : collider->Fixtures()) {
      for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
        hits.clear();
        OverlapCollector collector(*collider, *fixture, matrix, hits);
        world.QueryAABB(&collector, fixture->GetAABB(child));
        for (Collider2D* other : hits) {
          Collider2D* lo = collider->Id() < other->Id() ? collider : other;
          Collider2D* hi = lo == collider ? other : collider;
          m_found.emplace(PairKey(*lo, *hi), Pair{lo, hi});
        }
      }
    }
  }
  for (const auto& [key, pair] : m_found) {
    if (!m_pairs.count(key)) recorder.BeginPair(*pair.a, *pair.b, true, {}, {});
  }
  for (const auto& [key, pair] : m_pairs) {
    if (!m_found.count(key)) recorder.EndPair(*pair.a, *pair.b);
  }
  m_pairs.swap(m_found);
}

void SensorOverlapPass::Forget(const Collider2D& collider, ContactRecorder& recorder) {
  for (auto it = m_pairs.begin(); it != m_pairs.end();) {
    if (it->second.a == &collider || it->second.b == &collider) {
      const Pair pair = it->second;
      it = m_pairs.erase(it);
      recorder.EndPair(*pair.a, *pair.b);
    } else {
      ++it;
    }
  }
}

}  // namespace zr
