/*
 * Keeps one Box2D body per enabled component and carries its pose both ways. OnEnable creates the
 * body from the transform and the stored settings and takes over colliders below it; OnDisable
 * lets them go and destroys it. In between, SyncFromTransform pushes transform writes into the
 * body and WriteBack copies the simulated pose out, with the synced pose and the seen version
 * telling the two directions apart. Setters store the settings and pass them on only while m_body
 * exists; velocity and force go to the live body or wait in members for the next OnEnable.
 */
#include "platform/physics/rigidbody2d.hpp"

#include <cmath>

#include "platform/core/math_utils.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"

namespace zr {
namespace {

b2BodyType ToB2(Rigidbody2D::BodyType type) {
  switch (type) {
    case Rigidbody2D::BodyType::Kinematic: return b2_kinematicBody;
    case Rigidbody2D::BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

}  // namespace

void Rigidbody2D::Describe(Fields<Rigidbody2D>& f) {
  f("m_body_type", &Rigidbody2D::m_body_type);
  f("m_mass", &Rigidbody2D::m_mass);
  f("m_linear_damping", &Rigidbody2D::m_linear_damping);
  f("m_angular_damping", &Rigidbody2D::m_angular_damping);
  f("m_gravity_scale", &Rigidbody2D::m_gravity_scale);
  f("m_freeze_rotation", &Rigidbody2D::m_freeze_rotation);
  f("m_continuous_collision", &Rigidbody2D::m_continuous_collision);
}

void Rigidbody2D::SetBodyType(BodyType type) {
  if (m_body_type == type) return;
  m_body_type = type;
  if (!m_body) return;
  m_body->SetType(ToB2(type));
  // SetType recomputes the mass from the fixtures, so the authored mass has to be put back.
  ApplyMass();
}

void Rigidbody2D::SetMass(float mass) {
  m_mass = mass;
  ApplyMass();
}

void Rigidbody2D::SetLinearDamping(float damping) {
  m_linear_damping = damping;
  if (m_body) m_body->SetLinearDamping(damping);
}

void Rigidbody2D::SetAngularDamping(float damping) {
  m_angular_damping = damping;
  if (m_body) m_body->SetAngularDamping(damping);
}

void Rigidbody2D::SetGravityScale(float scale) {
  m_gravity_scale = scale;
  if (m_body) m_body->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  m_freeze_rotation = freeze;
  if (m_body) m_body->SetFixedRotation(freeze);
  // SetFixedRotation resets the mass data as well.
  ApplyMass();
}

void Rigidbody2D::SetContinuousCollision(bool continuous) {
  m_continuous_collision = continuous;
  if (m_body) m_body->SetBullet(continuous);
}

Vector2 Rigidbody2D::Velocity() const {
  if (!m_body) return m_velocity;
  const b2Vec2& v = m_body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  if (m_body) {
    m_body->SetLinearVelocity({velocity.x, velocity.y});
  } else {
    m_velocity = velocity;
  }
}

float Rigidbody2D::AngularVelocity() const {
  // Box2D works in radians, this interface and m_angular_velocity in degrees.
  return m_body ? m_body->GetAngularVelocity() * math::kRadToDeg : m_angular_velocity;
}

void Rigidbody2D::SetAngularVelocity(float degrees_per_second) {
  if (m_body) {
    m_body->SetAngularVelocity(degrees_per_second * math::kDegToRad);
  } else {
    m_angular_velocity = degrees_per_second;
  }
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (m_body_type != BodyType::Dynamic) return;
  if (m_body) {
    // Box2D keeps a force until the end of the next step, however long that waits.
    if (mode == ForceMode2D::Force) {
      m_body->ApplyForceToCenter({force.x, force.y}, true);
    } else {
      m_body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    }
  } else if (mode == ForceMode2D::Force) {
    m_pending_force += force;
  } else if (m_mass > 0.0f) {
    // Without a body the impulse becomes velocity at once: 6 on a mass of 2 adds 3. A mass of zero
    // or less drops it.
    m_velocity += force / m_mass;
  }
}

Vector2 Rigidbody2D::Position() const {
  if (!m_body) return GetTransform().Position().XY();
  const b2Vec2& p = m_body->GetPosition();
  return {p.x, p.y};
}

void Rigidbody2D::OnEnable() {
  PhysicsWorld& world = PhysicsWorld::Current();
  m_world = &world;
  const Transform& t = GetTransform();
  b2BodyDef def;
  def.type = ToB2(m_body_type);
  m_synced_position = t.Position().XY();
  m_synced_angle = t.Rotation() * math::kDegToRad;
  def.position = {m_synced_position.x, m_synced_position.y};
  def.angle = m_synced_angle;
  def.linearVelocity = {m_velocity.x, m_velocity.y};
  def.angularVelocity = m_angular_velocity * math::kDegToRad;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  m_body = world.Box2D().CreateBody(&def);
  // The body was just built from this pose, so the next SyncFromTransform has nothing to push.
  m_seen_version = t.Version();
  m_moved = false;
  ApplySettings();
  world.Add(*this);
  // Box2D merely accumulates a force until the step, so the mass may still change below.
  if (m_pending_force.SqrMagnitude() > 0.0f) m_body->ApplyForceToCenter({m_pending_force.x, m_pending_force.y}, true);
  m_pending_force = {};
  // Colliders below that hung on an ancestor's body or on their own now hang here.
  for (Collider2D* collider : GetObject()->GetComponentsInChildren<Collider2D>()) {
    if (!collider->IsActiveAndEnabled() || collider->m_rigidbody == this) continue;
    if (collider->FindBody() != this) continue;
    collider->Detach();
    collider->Attach(world);
  }
  // Comes last so that the fixtures just attached count towards the inertia.
  ApplyMass();
}

void Rigidbody2D::OnDisable() {
  if (!m_body) return;
  PhysicsWorld& world = *m_world;
  // Copied because the list is needed again once the body is gone.
  const std::vector<Collider2D*> colliders = m_colliders;
  // DestroyBody would take any fixtures still attached with it, so the colliders let go first.
  for (Collider2D* collider : colliders) collider->Detach();
  world.Remove(*this);
  world.Box2D().DestroyBody(m_body);
  m_body = nullptr;
  // The next life starts at rest.
  m_velocity = {};
  m_angular_velocity = 0.0f;
  m_pending_force = {};
  // Colliders that stay in play fall back to an ancestor's body or their own.
  for (Collider2D* collider : colliders) {
    if (collider->IsActiveAndEnabled() && collider->HierarchyLive()) collider->Attach(world);
  }
}

void Rigidbody2D::ApplySettings() {
  m_body->SetLinearDamping(m_linear_damping);
  m_body->SetAngularDamping(m_angular_damping);
  m_body->SetGravityScale(m_gravity_scale);
  m_body->SetFixedRotation(m_freeze_rotation);
  m_body->SetBullet(m_continuous_collision);
}

void Rigidbody2D::ApplyMass() {
  if (!m_body || m_body->GetType() != b2_dynamicBody) return;
  // Solid fixtures have density 1, so the mass spreads by area; then scale it to
  // the authored mass.
  m_body->ResetMassData();
  b2MassData data;
  m_body->GetMassData(&data);
  // A mass of zero or less counts as 1.
  const float mass = m_mass > 0.0f ? m_mass : 1.0f;
  if (m_body->GetFixtureList() && data.mass > 0.0f) {
    // Inertia scales with mass: fixtures of mass 4 and inertia 2 with an authored mass of 10 give
    // 2 * 10 / 4 = 5.
    data.I *= mass / data.mass;
  } else {
    // With no fixture mass to scale from, the authored mass sits at the body's origin without
    // inertia.
    data.center.SetZero();
    data.I = 0.0f;
  }
  data.mass = mass;
  m_body->SetMassData(&data);
}

void Rigidbody2D::SyncFromTransform() {
  const Transform& t = GetTransform();
  if (t.Version() == m_seen_version) return;
  m_seen_version = t.Version();
  const Vector2 position = t.Position().XY();
  const float angle = t.Rotation() * math::kDegToRad;
  const bool moved = Vector2::Distance(position, m_synced_position) > 1e-6f;
  const bool turned = std::fabs(math::DeltaAngle(angle * math::kRadToDeg, m_synced_angle * math::kRadToDeg)) > 1e-4f;
  // A version change with no real difference in pose counts as seen but leaves the body alone.
  if (!moved && !turned) return;
  m_synced_position = position;
  m_synced_angle = angle;
  // SetTransform teleports: the body keeps its velocity.
  m_body->SetTransform({position.x, position.y}, angle);
  m_moved = true;
}

void Rigidbody2D::WriteBack() {
  // The solver does not move static bodies, so they have no pose to hand back.
  if (m_body->GetType() == b2_staticBody) return;
  const b2Vec2& p = m_body->GetPosition();
  const Vector2 position{p.x, p.y};
  const float angle = m_body->GetAngle();
  Transform& t = GetTransform();
  bool wrote = false;
  // A body at rest writes nothing, so its transform is not touched on every step.
  if (Vector2::Distance(position, m_synced_position) > 1e-7f) {
    // The simulation is flat, so z keeps the transform's own value.
    t.SetPosition({position.x, position.y, t.Position().z});
    m_synced_position = position;
    wrote = true;
  }
  if (std::fabs(angle - m_synced_angle) > 1e-7f) {
    t.SetRotation(angle * math::kRadToDeg);
    m_synced_angle = angle;
    wrote = true;
  }
  if (wrote) {
    // Read after both writes, so the next SyncFromTransform does not take this pose for an outside
    // write and push it back.
    m_seen_version = t.Version();
    m_write_back_version = m_seen_version;
  }
}

ZR_REGISTER_CLASS(Rigidbody2D);

}  // namespace zr
