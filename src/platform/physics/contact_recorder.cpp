/*
 * Turns Box2D's per-fixture callbacks into per-collider events. Each callback resolves its
 * fixtures to colliders and hands them to BeginPair or EndPair, which share one count per
 * unordered pair. Begins and ends must balance, because a pair's entry lives until its count is
 * back at zero.
 */
#include "platform/physics/contact_recorder.hpp"

#include <algorithm>

#include "platform/physics/collider2d.hpp"
#include "platform/physics/layer_collision_matrix.hpp"

namespace zr {
namespace {

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// The order of the arguments does not matter: ids 3 and 7 give (7 << 32) | 3 either way. Ids are
// 32 bits wide, so two different pairs cannot share a key.
std::uint64_t PairKey(const Collider2D& a, const Collider2D& b) {
  const std::uint64_t lo = std::min(a.Id(), b.Id());
  const std::uint64_t hi = std::max(a.Id(), b.Id());
  return (hi << 32) | lo;
}

Vector2 VelocityOf(b2Fixture* fixture) {
  const b2Vec2& v = fixture->GetBody()->GetLinearVelocity();
  return {v.x, v.y};
}

}  // namespace

// Box2D asks this for every pair of boxes that meet, hundreds of thousands a step in
// a crowd: it reads only the fixtures, never the colliders behind them.
bool ContactRecorder::ShouldCollide(b2Fixture* fixture_a, b2Fixture* fixture_b) {
  const Collider2D* a = ColliderOf(fixture_a);
  const Collider2D* b = ColliderOf(fixture_b);
  // Pieces of one collider never touch each other, and a fixture without a collider touches
  // nothing.
  if (!a || !b || a == b) return false;
  return m_matrix.Collides(Collider2D::FixtureLayer(*fixture_a), Collider2D::FixtureLayer(*fixture_b));
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  const bool sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  BeginPair(*a, *b, sensor, VelocityOf(contact->GetFixtureA()), VelocityOf(contact->GetFixtureB()));
}

void ContactRecorder::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (a && b) EndPair(*a, *b);
}

void ContactRecorder::BeginPair(Collider2D& a, Collider2D& b, bool sensor, Vector2 velocity_a, Vector2 velocity_b) {
  PairState& state = m_touching[PairKey(a, b)];
  // The first touching fixture pair queues the event and fixes whether the pair is a sensor; later
  // ones only raise the count.
  if (state.count++ > 0) return;
  state.sensor = sensor;
  ContactEvent event;
  event.kind = sensor ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter;
  event.a.Reset(&a);
  event.b.Reset(&b);
  event.velocity_a = velocity_a;
  event.velocity_b = velocity_b;
  m_queue.push_back(std::move(event));
}

void ContactRecorder::EndPair(Collider2D& a, Collider2D& b) {
  auto it = m_touching.find(PairKey(a, b));
  if (it == m_touching.end()) return;
  if (--it->second.count > 0) return;
  // Read before the erase, which destroys the entry.
  const bool sensor = it->second.sensor;
  m_touching.erase(it);
  // Solid contacts have no exit event; their entry just goes.
  if (!sensor) return;
  ContactEvent event;
  event.kind = ContactEvent::Kind::TriggerExit;
  event.a.Reset(&a);
  event.b.Reset(&b);
  m_queue.push_back(std::move(event));
}

}  // namespace zr
