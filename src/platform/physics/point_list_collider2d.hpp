#pragma once

#include <vector>

#include "platform/physics/collider2d.hpp"

namespace zr {

// A collider shaped by an authored list of local points (an edge chain or a polygon);
// a new list reshapes the body in place.
class PointListCollider2D : public Collider2D {
  ZR_CLASS(PointListCollider2D)

 public:
  static void Describe(Fields<PointListCollider2D>& f);

  const std::vector<Vector2>& Points() const { return m_points; }
  void SetPoints(std::vector<Vector2> points);

 protected:
  std::vector<Vector2> m_points;
};

}  // namespace zr
