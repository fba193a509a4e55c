/*
 * Builds a capsule out of up to three pieces in the collider's own space and passes them to
 * Collider2D's helpers, which move them into the body's frame.
 */
#include "platform/physics/capsule_collider2d.hpp"

#include <algorithm>

#include "platform/data/fields.hpp"

namespace zr {

void CapsuleCollider2D::Describe(Fields<CapsuleCollider2D>& f) {
  f.Base<Collider2D>();
  f("m_size", &CapsuleCollider2D::m_size);
  f("m_direction", &CapsuleCollider2D::m_direction);
}

void CapsuleCollider2D::SetSize(Vector2 size) {
  m_size = size;
  GeometryChanged();
}

void CapsuleCollider2D::SetDirection(Direction direction) {
  m_direction = direction;
  GeometryChanged();
}

void CapsuleCollider2D::BuildShapes(const Affine2& to_body, std::vector<ColliderShape>& out) const {
  const bool vertical = m_direction == Direction::Vertical;
  const float across = vertical ? m_size.x : m_size.y;
  const float along = vertical ? m_size.y : m_size.x;
  const float radius = across * 0.5f;
  // A size of (0.5, 1) upright gives radius 0.25 and half_straight 0.25, so the circles sit at y
  // -0.25 and 0.25. When the length is no more than the width this is 0 and a single circle as
  // wide as the capsule remains.
  const float half_straight = std::max(0.0f, along * 0.5f - radius);
  const Vector2 axis = vertical ? Vector2{0.0f, 1.0f} : Vector2{1.0f, 0.0f};
  const Vector2 side = vertical ? Vector2{1.0f, 0.0f} : Vector2{0.0f, 1.0f};
  AddCircle(to_body, m_offset + axis * half_straight, radius, out);
  if (half_straight > 0.0f) {
    AddCircle(to_body, m_offset - axis * half_straight, radius, out);
    const Vector2 a = axis * half_straight;
    const Vector2 s = side * radius;
    AddPolygon(to_body, {m_offset - a - s, m_offset - a + s, m_offset + a + s, m_offset + a - s}, out);
  }
}

ZR_REGISTER_CLASS(CapsuleCollider2D);

}  // namespace zr
