/*
 * Turns the point list into separate edge pieces, one per neighbouring pair of points, with the
 * offset added.
 */
#include "platform/physics/edge_collider2d.hpp"

#include "platform/data/fields.hpp"

namespace zr {

void EdgeCollider2D::Describe(Fields<EdgeCollider2D>& f) { f.Base<PointListCollider2D>(); }

void EdgeCollider2D::BuildShapes(const Affine2& to_body, std::vector<ColliderShape>& out) const {
  // Comparing i + 1 keeps an empty list from wrapping below zero.
  for (std::size_t i = 0; i + 1 < m_points.size(); ++i) {
    AddEdge(to_body, m_offset + m_points[i], m_offset + m_points[i + 1], out);
  }
}

ZR_REGISTER_CLASS(EdgeCollider2D);

}  // namespace zr
