/*
 * Builds, combines, inverts and takes apart 2-D affine matrices. The pairs (a, b) and (c, d) are
 * the images of the x and y axes, and rotation and scale are read back from them.
 */
#include "platform/core/affine2.hpp"

#include <cmath>

#include "platform/core/math_utils.hpp"

namespace zr {

Affine2 Affine2::TRS(Vector2 t, float degrees, Vector2 s) {
  const float r = degrees * math::kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

// The product applies o first and this matrix second.
Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// The result must not be written over this matrix itself: out.a is set before a is read for out.d.
bool Affine2::Inverse(Affine2& out) const {
  const float det = Determinant();
  if (std::fabs(det) < 1e-12f) {
    out = Affine2{};
    return false;
  }
  const float inv = 1.0f / det;
  out.a = d * inv;
  out.b = -b * inv;
  out.c = -c * inv;
  out.d = a * inv;
  out.tx = -(out.a * tx + out.c * ty);
  out.ty = -(out.b * tx + out.d * ty);
  return true;
}

float Affine2::RotationDegrees() const {
  const bool mirrored = Determinant() < 0.0f;
  float x = a, y = b;
  if (std::fabs(x) < 1e-12f && std::fabs(y) < 1e-12f) {
    // x scale is zero: read the rotation off the y axis instead.
    x = d;
    y = -c;
    if (std::fabs(x) < 1e-12f && std::fabs(y) < 1e-12f) return 0.0f;
    return math::Repeat360(std::atan2(y, x) * math::kRadToDeg);
  }
  // Undo the negative x scale first: scale (-1, 1) without rotation has a = -1, which would
  // otherwise read as 180 degrees, not 0.
  if (mirrored) {
    x = -x;
    y = -y;
  }
  return math::Repeat360(std::atan2(y, x) * math::kRadToDeg);
}

Vector2 Affine2::Scale() const {
  float sx = std::sqrt(a * a + b * b);
  const float det = Determinant();
  if (det < 0.0f) sx = -sx;
  float sy;
  if (std::fabs(sx) > 1e-12f) {
    sy = det / sx;
  } else {
    sy = std::sqrt(c * c + d * d);
  }
  return {sx, sy};
}

}  // namespace zr
