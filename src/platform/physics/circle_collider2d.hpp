#pragma once

#include "platform/physics/collider2d.hpp"

namespace zr {

// A circle of `m_radius` around the offset; a non-uniform scale widens it by the
// larger axis.
class CircleCollider2D : public Collider2D {
  ZR_CLASS(CircleCollider2D)

 public:
  static void Describe(Fields<CircleCollider2D>& f);

  float Radius() const { return m_radius; }
  void SetRadius(float radius);

 protected:
  void BuildShapes(const Affine2& to_body, std::vector<ColliderShape>& out) const override;

 private:
  float m_radius = 0.5f;
};

}  // namespace zr
