#include "platform/physics/physics_world.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/collision2d.hpp"
#include "platform/physics/contact_event.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace zr {
namespace {

// The components that hear a contact of `collider`: those of its object, then those
// of its body's object when the body hangs higher up.
std::vector<Ref<Component>> Receivers(const Collider2D& collider) {
  std::vector<Ref<Component>> out;
  for (const auto& c : collider.GetObject()->Components()) out.emplace_back(c.get());
  if (const Rigidbody2D* rb = collider.AttachedRigidbody(); rb && rb->GetObject() != collider.GetObject()) {
    for (const auto& c : rb->GetObject()->Components()) out.emplace_back(c.get());
  }
  return out;
}

template <class Fn>
void DeliverTo(Collider2D& receiver, Fn&& hook) {
  for (const Ref<Component>& ref : Receivers(receiver)) {
    // A hook may have taken the receiver out of play; nothing more reaches it then.
    if (!receiver.IsInPlay()) return;
    Component* c = ref.Get();
    if (c && c->IsActiveAndEnabled() && !c->IsDestroyed()) hook(*c);
  }
}

Collision2D MakeCollision(Collider2D& other, Vector2 own_velocity, Vector2 other_velocity) {
  Collision2D collision;
  collision.collider = &other;
  collision.object = other.GetObject();
  collision.rigidbody = other.AttachedRigidbody();
  collision.relative_velocity = other_velocity - own_velocity;
  return collision;
}

}  // namespace

template <class T>
void PhysicsWorld::CloseHoles(std::vector<T*>& list, int& holes) {
  if (holes == 0) return;
  std::erase(list, nullptr);
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->m_world_slot = static_cast<int>(i);
  holes = 0;
}

PhysicsWorld::PhysicsWorld()
    : m_matrix(LayerCollisionMatrix::FromProjectSettings()),
      m_contacts(m_matrix),
      m_world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
  m_world->SetContactListener(&m_contacts);
  m_world->SetContactFilter(&m_contacts);
  // A resting body must still notice a trigger spawned onto it.
  m_world->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
  // Components outliving the module (never in a normal shutdown) must not touch it.
  CloseHoles(m_colliders, m_collider_holes);
  CloseHoles(m_bodies, m_body_holes);
  for (Collider2D* c : m_colliders) {
    c->m_world = nullptr;
    c->m_body = nullptr;
    c->m_fixtures.clear();
    c->m_world_slot = -1;
  }
  for (Rigidbody2D* rb : m_bodies) {
    rb->m_world = nullptr;
    rb->m_body = nullptr;
    rb->m_colliders.clear();
    rb->m_world_slot = -1;
  }
  m_world->SetContactListener(nullptr);
}

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().Module<PhysicsWorld>(); }

const std::vector<Collider2D*>& PhysicsWorld::Colliders() {
  CloseHoles(m_colliders, m_collider_holes);
  return m_colliders;
}

const std::vector<Rigidbody2D*>& PhysicsWorld::Bodies() {
  CloseHoles(m_bodies, m_body_holes);
  return m_bodies;
}

// The lists keep their order when one leaves (its hole closes later), so stepping,
// the sensor pass and the contact order stay repeatable.
void PhysicsWorld::Add(Collider2D& collider) {
  if (collider.m_world_slot < 0) {
    collider.m_world_slot = static_cast<int>(m_colliders.size());
    m_colliders.push_back(&collider);
  }
  collider.Attach(*this);
}

void PhysicsWorld::Remove(Collider2D& collider) {
  collider.Detach();
  if (collider.m_world_slot < 0) return;
  m_colliders[static_cast<std::size_t>(collider.m_world_slot)] = nullptr;
  ++m_collider_holes;
  collider.m_world_slot = -1;
}

void PhysicsWorld::Add(Rigidbody2D& body) {
  if (body.m_world_slot >= 0) return;
  body.m_world_slot = static_cast<int>(m_bodies.size());
  m_bodies.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
  if (body.m_world_slot < 0) return;
  m_bodies[static_cast<std::size_t>(body.m_world_slot)] = nullptr;
  ++m_body_holes;
  body.m_world_slot = -1;
}

void PhysicsWorld::SyncTransforms() {
  CloseHoles(m_bodies, m_body_holes);
  CloseHoles(m_colliders, m_collider_holes);
  // Bodies first: the colliders measure their shapes against their body's pose.
  for (Rigidbody2D* rb : m_bodies) rb->SyncFromTransform();
  for (Collider2D* c : m_colliders) c->SyncFromTransform();
}

void PhysicsWorld::OnFixedStep(float step) {
  SyncTransforms();
  m_world->Step(step, kVelocityIterations, kPositionIterations);
  // Nothing of ours runs inside the step, so the lists have no holes until delivery.
  WriteBack();
  m_sensors.Run(*m_world, m_colliders, m_matrix, m_contacts);
  Dispatch();
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody2D* rb : m_bodies) rb->WriteBack();
}

void PhysicsWorld::Dispatch() {
  if (m_dispatching) return;
  m_dispatching = true;
  std::vector<ContactEvent>& queue = m_contacts.Queue();
  // Hooks append to the queue (despawns end contacts); those are delivered in turn.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const ContactEvent event = queue[i];
    Deliver(event);
  }
  queue.clear();
  m_dispatching = false;
}

void PhysicsWorld::Deliver(const ContactEvent& event) {
  Collider2D* a = event.a.Get();
  Collider2D* b = event.b.Get();
  if (!a || !b) return;
  switch (event.kind) {
    case ContactEvent::Kind::TriggerEnter: {
      if (!a->IsInPlay() || !b->IsInPlay()) return;
      a->m_entered.push_back(b->Id());
      DeliverTo(*a, [b](Component& c) { c.OnTriggerEnter(*b); });
      if (!a->IsInPlay() || !b->IsInPlay()) return;
      b->m_entered.push_back(a->Id());
      DeliverTo(*b, [a](Component& c) { c.OnTriggerEnter(*a); });
      break;
    }
    case ContactEvent::Kind::TriggerExit: {
      // The other side may already be out of play: the one still in play hears it.
      if (a->IsInPlay() && a->ForgetEntered(b->Id())) DeliverTo(*a, [b](Component& c) { c.OnTriggerExit(*b); });
      if (b->IsInPlay() && b->ForgetEntered(a->Id())) DeliverTo(*b, [a](Component& c) { c.OnTriggerExit(*a); });
      break;
    }
    case ContactEvent::Kind::CollisionEnter: {
      if (!a->IsInPlay() || !b->IsInPlay()) return;
      const Collision2D for_a = MakeCollision(*b, event.velocity_a, event.velocity_b);
      DeliverTo(*a, [&for_a](Component& c) { c.OnCollisionEnter(for_a); });
      if (!a->IsInPlay() || !b->IsInPlay()) return;
      const Collision2D for_b = MakeCollision(*a, event.velocity_b, event.velocity_a);
      DeliverTo(*b, [&for_b](Component& c) { c.OnCollisionEnter(for_b); });
      break;
    }
  }
}

}  // namespace zr
