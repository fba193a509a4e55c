/*
 * Derives world poses from local ones on demand. Setters write a local field and call MarkDirty,
 * which flags the whole subtree; the next world read goes through Update, which brings the parent
 * up to date first and caches the result. World setters convert the wanted pose into the parent's
 * frame and end in a local setter, so they share the same invalidation.
 */
#include "platform/core/transform.hpp"

#include <cmath>

#include "platform/core/math_utils.hpp"
#include "platform/core/object.hpp"

namespace zr {

void Transform::MarkDirty() {
  ++m_version;
  m_dirty = true;
  // There is no early exit for a transform that is already dirty: the versions below must rise on
  // every write, even when nobody has read the pose in between.
  for (Object* child : m_owner->Children()) child->GetTransform().MarkDirty();
}

void Transform::Update() const {
  if (!m_dirty) return;
  const Affine2 local = Affine2::TRS(m_local_position.XY(), m_local_euler.z, {m_local_scale.x, m_local_scale.y});
  if (const Object* parent = m_owner->Parent()) {
    const Transform& pt = parent->GetTransform();
    // WorldMatrix also refreshes the parent's m_world_z, which the next line reads directly, so
    // this order matters.
    m_world = pt.WorldMatrix() * local;
    m_world_z = pt.m_world_z + m_local_position.z;
  } else {
    m_world = local;
    m_world_z = m_local_position.z;
  }
  m_dirty = false;
}

const Affine2& Transform::WorldMatrix() const {
  Update();
  return m_world;
}

void Transform::SetLocalPosition(Vector3 p) {
  m_local_position = p;
  MarkDirty();
}

void Transform::SetLocalEulerAngles(Vector3 e) {
  m_local_euler = e;
  MarkDirty();
}

float Transform::LocalRotation() const { return math::Repeat360(m_local_euler.z); }

void Transform::SetLocalRotation(float degrees) {
  m_local_euler.z = degrees;
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
  m_local_scale = s;
  MarkDirty();
}

Vector3 Transform::Position() const {
  Update();
  return {m_world.tx, m_world.ty, m_world_z};
}

void Transform::SetPosition(Vector3 p) {
  const Object* parent = m_owner->Parent();
  if (!parent) {
    SetLocalPosition(p);
    return;
  }
  const Transform& pt = parent->GetTransform();
  Affine2 inv;
  Vector2 local;
  if (pt.WorldMatrix().Inverse(inv)) {
    local = inv.Apply(p.XY());
  } else {
    // A parent squashed to zero scale: keep the offset from its origin.
    local = p.XY() - Vector2{pt.WorldMatrix().tx, pt.WorldMatrix().ty};
  }
  // Depth takes no part in the parent's rotation or scale, so a difference is enough: world z 5
  // under a parent at 2 stores 3.
  SetLocalPosition({local.x, local.y, p.z - pt.Position().z});
}

float Transform::Rotation() const { return WorldMatrix().RotationDegrees(); }

void Transform::SetRotation(float degrees) {
  const Object* parent = m_owner->Parent();
  if (!parent) {
    SetLocalRotation(degrees);
    return;
  }
  // Under a mirrored parent the local angle turns the other way.
  const Affine2& pm = parent->GetTransform().WorldMatrix();
  const float parent_angle = pm.RotationDegrees();
  const float sign = pm.Determinant() < 0.0f ? -1.0f : 1.0f;
  // For a wanted 90 under a parent at 30 this stores 60; if the parent is mirrored, -60 wraps to
  // 300.
  SetLocalRotation(math::Repeat360(sign * (degrees - parent_angle)));
}

Vector3 Transform::LossyScale() const {
  const Vector2 s = WorldMatrix().Scale();
  float z = m_local_scale.z;
  // The 2-D matrix carries no z scale, so it is multiplied up the parent chain on each call: 2
  // under a parent of 3 gives 6.
  for (const Object* p = m_owner->Parent(); p; p = p->Parent()) z *= p->GetTransform().m_local_scale.z;
  return {s.x, s.y, z};
}

Vector2 Transform::Right() const {
  const float r = Rotation() * math::kDegToRad;
  return {std::cos(r), std::sin(r)};
}

Vector2 Transform::Up() const {
  const float r = Rotation() * math::kDegToRad;
  return {-std::sin(r), std::cos(r)};
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
  Affine2 inv;
  if (!WorldMatrix().Inverse(inv)) return world - Vector2{WorldMatrix().tx, WorldMatrix().ty};
  return inv.Apply(world);
}

}  // namespace zr
