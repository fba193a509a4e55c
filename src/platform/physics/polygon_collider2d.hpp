#pragma once

#include "platform/physics/point_list_collider2d.hpp"

namespace zr {

// A simple polygon through `m_points` (local units, either winding). Concave
// outlines are split into convex pieces; contacts and queries still count it as one
// collider.
class PolygonCollider2D : public PointListCollider2D {
  ZR_CLASS(PolygonCollider2D)

 public:
  static void Describe(Fields<PolygonCollider2D>& f);

 protected:
  void BuildShapes(const Affine2& to_body, std::vector<ColliderShape>& out) const override;
};

}  // namespace zr
