/*
 * Builds a collider's Box2D shapes by shifting the authored points by the offset and adding one
 * polygon per convex piece.
 */
#include "platform/physics/polygon_collider2d.hpp"

#include "platform/data/fields.hpp"
#include "platform/physics/polygon_partition.hpp"

namespace zr {

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& f) { f.Base<PointListCollider2D>(); }

void PolygonCollider2D::BuildShapes(const Affine2& to_body, std::vector<ColliderShape>& out) const {
  std::vector<Vector2> local;
  local.reserve(m_points.size());
  for (const Vector2& p : m_points) local.push_back(m_offset + p);
  // Box2D caps a polygon's vertices, hence the limit; a degenerate outline yields no pieces and
  // adds nothing.
  for (const auto& piece : PolygonPartition::ConvexPieces(local, b2_maxPolygonVertices))
    AddPolygon(to_body, piece, out);
}

ZR_REGISTER_CLASS(PolygonCollider2D);

}  // namespace zr
