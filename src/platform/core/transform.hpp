#pragma once

#include <cstdint>

#include "platform/core/affine2.hpp"
#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"

namespace zr {

class Object;

// Local pose of an object and the world pose derived through its parents. The screen
// plane is a 2-D affine frame; depth (z) adds up separately. World rotation is read
// and written in the mirror-factored form: a mirrored object has a negative world x
// scale and the rotation of its unmirrored frame. Right and up never include scale.
class Transform {
 public:
  explicit Transform(Object* owner) : m_owner(owner) {}

  Vector3 LocalPosition() const { return m_local_position; }
  void SetLocalPosition(Vector3 p);
  // Full local Euler angles in degrees; only z turns anything in the plane, the
  // other two are kept as written.
  Vector3 LocalEulerAngles() const { return m_local_euler; }
  void SetLocalEulerAngles(Vector3 e);
  // Local angle about the view axis in [0, 360).
  float LocalRotation() const;
  void SetLocalRotation(float degrees);
  Vector3 LocalScale() const { return m_local_scale; }
  void SetLocalScale(Vector3 s);

  Vector3 Position() const;
  void SetPosition(Vector3 p);
  // World angle about the view axis in [0, 360).
  float Rotation() const;
  void SetRotation(float degrees);
  Vector3 LossyScale() const;
  Vector2 Right() const;
  Vector2 Up() const;
  // Adds an angle about the view axis in local space.
  void Rotate(float degrees) { SetLocalRotation(m_local_euler.z + degrees); }
  void SetPositionAndRotation(Vector3 p, float degrees) {
    SetPosition(p);
    SetRotation(degrees);
  }

  const Affine2& WorldMatrix() const;
  Vector2 TransformPoint(Vector2 local) const { return WorldMatrix().Apply(local); }
  Vector2 InverseTransformPoint(Vector2 world) const;

  // Changes whenever the world pose of this object changes (its own writes or a
  // parent's); physics bodies and agents compare it to follow teleports.
  std::uint32_t Version() const { return m_version; }
  // Marks this transform and all below it as moved.
  void MarkDirty();

 private:
  void Update() const;

  Object* m_owner;
  Vector3 m_local_position{};
  Vector3 m_local_euler{};
  Vector3 m_local_scale{1, 1, 1};
  mutable Affine2 m_world{};
  mutable float m_world_z = 0.0f;
  mutable bool m_dirty = true;
  std::uint32_t m_version = 1;
};

}  // namespace zr
