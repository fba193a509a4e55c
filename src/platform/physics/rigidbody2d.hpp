#pragma once

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/component.hpp"
#include "platform/core/vector2.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Collider2D;
class PhysicsWorld;

enum class ForceMode2D {
  Force,    // accumulated over the next step: dv = F * dt / m
  Impulse,  // at once: dv = J / m
};

// A 2D body. Dynamic bodies are moved by the solver (forces, velocities, contacts)
// and write their pose back to the transform after each step; kinematic bodies move
// by their velocity or by transform writes and are not pushed; static bodies move
// only by transform writes. The body leaves the world when the component is disabled
// or its object deactivated, and comes back at the object's current pose at rest.
// Velocities and forces given while it is out of the world are kept for its next
// entry (a pooled projectile may set its speed before the body's OnEnable ran).
class Rigidbody2D : public Component {
  ZR_CLASS(Rigidbody2D)

 public:
  enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

  static void Describe(Fields<Rigidbody2D>& f);

  BodyType Type() const { return m_body_type; }
  void SetBodyType(BodyType type);
  float Mass() const { return m_mass; }
  void SetMass(float mass);
  float LinearDamping() const { return m_linear_damping; }
  void SetLinearDamping(float damping);
  float AngularDamping() const { return m_angular_damping; }
  void SetAngularDamping(float damping);
  float GravityScale() const { return m_gravity_scale; }
  void SetGravityScale(float scale);
  bool FreezeRotation() const { return m_freeze_rotation; }
  void SetFreezeRotation(bool freeze);
  bool ContinuousCollision() const { return m_continuous_collision; }
  void SetContinuousCollision(bool continuous);

  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity);
  // Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degrees_per_second);
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // The body's position in the world (the object's until the next step).
  Vector2 Position() const;

  bool IsInWorld() const { return m_body != nullptr; }
  // The transform version the last step's pose write left behind (0 before any):
  // lets a navigation agent tell the solver's moves from teleports.
  std::uint32_t WriteBackVersion() const { return m_write_back_version; }
  b2Body* Body() const { return m_body; }
  const std::vector<Collider2D*>& AttachedColliders() const { return m_colliders; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider2D;
  friend class PhysicsWorld;

  void ApplySettings();
  void ApplyMass();
  void SyncFromTransform();
  void WriteBack();

  BodyType m_body_type = BodyType::Dynamic;
  float m_mass = 1.0f;
  float m_linear_damping = 0.0f;
  float m_angular_damping = 0.05f;
  float m_gravity_scale = 1.0f;
  bool m_freeze_rotation = false;
  bool m_continuous_collision = false;

  PhysicsWorld* m_world = nullptr;
  b2Body* m_body = nullptr;
  std::vector<Collider2D*> m_colliders;
  Vector2 m_velocity{};
  float m_angular_velocity = 0.0f;
  Vector2 m_pending_force{};
  // The pose last taken from or written to the transform.
  Vector2 m_synced_position{};
  float m_synced_angle = 0.0f;
  std::uint32_t m_seen_version = 0;
  std::uint32_t m_write_back_version = 0;
  bool m_moved = false;
  int m_world_slot = -1;
};

}  // namespace zr
