#pragma once

#include "platform/physics/point_list_collider2d.hpp"

namespace zr {

// A chain of segments through `m_points`, solid from both sides (walls, level
// borders); repeat the first point at the end to close it. Each segment is a
// two-sided Box2D edge: Box2D's own chains collide from one side only.
class EdgeCollider2D : public PointListCollider2D {
  ZR_CLASS(EdgeCollider2D)

 public:
  static void Describe(Fields<EdgeCollider2D>& f);

 protected:
  void BuildShapes(const Affine2& to_body, std::vector<ColliderShape>& out) const override;
};

}  // namespace zr
