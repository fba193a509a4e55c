#pragma once

#include "platform/physics/collider2d.hpp"

namespace zr {

// A simple polygon through `m_points` (local units, either winding). Concave
// outlines are split into convex pieces; contacts and queries still count it as one
// collider.
class PolygonCollider2D : public Collider2D {
  ZR_CLASS(PolygonCollider2D)

 public:
  static void Describe(Fields<PolygonCollider2D>& f);

  const std::vector<Vector2>& Points() const { return m_points; }
  void SetPoints(std::vector<Vector2> points);

 protected:
  void BuildShapes(const Affine2& to_body, std::vector<ColliderShape>& out) const override;

 private:
  std::vector<Vector2> m_points;
};

}  // namespace zr
