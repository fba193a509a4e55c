/*
 * Hands one circle to Collider2D and reshapes it when the radius changes.
 */
#include "platform/physics/circle_collider2d.hpp"

#include "platform/data/fields.hpp"

namespace zr {

void CircleCollider2D::Describe(Fields<CircleCollider2D>& f) {
  f.Base<Collider2D>();
  f("m_radius", &CircleCollider2D::m_radius);
}

void CircleCollider2D::SetRadius(float radius) {
  m_radius = radius;
  GeometryChanged();
}

void CircleCollider2D::BuildShapes(const Affine2& to_body, std::vector<ColliderShape>& out) const {
  // AddCircle drops a radius of zero or less, leaving the collider without a shape.
  AddCircle(to_body, m_offset, m_radius, out);
}

ZR_REGISTER_CLASS(CircleCollider2D);

}  // namespace zr
