#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/engine_module.hpp"
#include "platform/physics/contact_recorder.hpp"
#include "platform/physics/layer_collision_matrix.hpp"
#include "platform/physics/sensor_overlap_pass.hpp"

namespace zr {

class Collider2D;
class Component;
class Object;
class Rigidbody2D;
struct ContactEvent;

// The engine's 2D physics: one Box2D world without gravity (the view is from above),
// stepped once per owed 0.02 s step of game time. A step pushes transform writes into
// the bodies, simulates, writes the bodies' poses back to their transforms, runs the
// sensor pass, and then delivers the recorded contacts, in recording order.
//
// Delivery never reaches a collider that has left play meanwhile (deactivated,
// disabled or being destroyed): an enter is dropped unless both sides are in play;
// an exit reaches a side still in play that heard the matching enter, even when the
// other side was just deactivated (a bullet despawned in a zone gives the zone its
// exit). Hooks may despawn, destroy, spawn and query; contacts they cause are
// queued behind the current ones and delivered in the same pass. A collider that is
// destroyed outright gives no exit to its partners: it is gone before delivery.
class PhysicsWorld : public EngineModule {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The running engine's world, created on first use.
  static PhysicsWorld& Current();

  void OnFixedStep(float step) override;

  // Pushes transform writes made since the last step into the bodies; queries call it.
  void SyncTransforms();

  b2World& Box2D() { return *m_world; }
  LayerCollisionMatrix& Matrix() { return m_matrix; }
  const std::vector<Collider2D*>& Colliders();
  const std::vector<Rigidbody2D*>& Bodies();
  std::size_t TouchingPairs() const { return m_contacts.TouchingPairs(); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  ContactRecorder& Contacts() { return m_contacts; }
  SensorOverlapPass& Sensors() { return m_sensors; }
  std::uint32_t NextColliderId() { return ++m_last_collider_id; }

  // One that leaves a list leaves a hole (a pooled bullet despawns every few frames
  // among thousands of colliders); the holes close, keeping the order, before the
  // list is next walked.
  template <class T>
  static void CloseHoles(std::vector<T*>& list, int& holes);
  void WriteBack();
  void Dispatch();
  void Deliver(const ContactEvent& event);

  LayerCollisionMatrix m_matrix;
  ContactRecorder m_contacts;
  SensorOverlapPass m_sensors;
  std::unique_ptr<b2World> m_world;
  std::vector<Collider2D*> m_colliders;
  std::vector<Rigidbody2D*> m_bodies;
  int m_collider_holes = 0;
  int m_body_holes = 0;
  std::uint32_t m_last_collider_id = 0;
  bool m_dispatching = false;
};

}  // namespace zr
