#pragma once

#include "platform/core/vector2.hpp"

namespace zr {

// 2-D affine matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 TRS(Vector2 t, float degrees, Vector2 s);
  Affine2 operator*(const Affine2& o) const;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  // False (and identity) when the matrix is singular, e.g. a zero scale.
  bool Inverse(Affine2& out) const;

  // Splits the matrix into translate * rotate * scale with any mirror factored into a
  // negative x scale: the rotation is that of the unmirrored frame.
  float RotationDegrees() const;
  Vector2 Scale() const;
};

}  // namespace zr
