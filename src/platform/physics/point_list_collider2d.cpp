/*
 * Holds the point list behind point-based colliders, makes it a described field on top of the
 * Collider2D ones, and announces each replacement through GeometryChanged.
 */
#include "platform/physics/point_list_collider2d.hpp"

#include "platform/data/fields.hpp"

namespace zr {

void PointListCollider2D::Describe(Fields<PointListCollider2D>& f) {
  f.Base<Collider2D>();
  f("m_points", &PointListCollider2D::m_points);
}

void PointListCollider2D::SetPoints(std::vector<Vector2> points) {
  m_points = std::move(points);
  GeometryChanged();
}

ZR_REGISTER_CLASS(PointListCollider2D);

}  // namespace zr
