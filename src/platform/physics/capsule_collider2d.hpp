#pragma once

#include "platform/physics/collider2d.hpp"

namespace zr {

// A stadium fitting `m_size`: two half-circles joined by a rectangle, standing
// upright (`Vertical`) or lying (`Horizontal`). Box2D has no capsule, so it is made
// of two circles and a box; contacts and queries still count it as one collider.
class CapsuleCollider2D : public Collider2D {
  ZR_CLASS(CapsuleCollider2D)

 public:
  enum class Direction { Vertical = 0, Horizontal = 1 };

  static void Describe(Fields<CapsuleCollider2D>& f);

  Vector2 Size() const { return m_size; }
  void SetSize(Vector2 size);
  Direction GetDirection() const { return m_direction; }
  void SetDirection(Direction direction);

 protected:
  void BuildShapes(const Affine2& to_body, std::vector<ColliderShape>& out) const override;

 private:
  Vector2 m_size{0.5f, 1.0f};
  Direction m_direction = Direction::Vertical;
};

}  // namespace zr
