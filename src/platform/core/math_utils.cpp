/*
 * Wraps angles in degrees and moves angles and vectors toward a target by a limited amount. The
 * angle functions all build on Repeat360.
 */
#include "platform/core/math_utils.hpp"

#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"

namespace zr::math {

float Repeat360(float degrees) {
  // fmod keeps the sign of its input: -30 stays -30 and becomes 330 below.
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // A tiny negative plus 360 can round to exactly 360, which must become 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

float WrapSigned180(float degrees) {
  float r = Repeat360(degrees);
  if (r > 180.0f) r -= 360.0f;
  return r;
}

float DeltaAngle(float from, float to) { return WrapSigned180(to - from); }

// From 350 to 10 with a limit of 5 this gives 355. The result is not wrapped: a limit of 30 gives
// 370.
float MoveTowardsAngle(float current, float target, float max_delta) {
  const float delta = DeltaAngle(current, target);
  if (std::fabs(delta) <= max_delta) return current + delta;
  return current + (delta > 0.0f ? max_delta : -max_delta);
}

}  // namespace zr::math

namespace zr {

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  const float a = std::atan2(from.x * to.y - from.y * to.x, Dot(from, to));
  return math::WrapSigned180(a * math::kRadToDeg);
}

float Vector2::Angle(Vector2 from, Vector2 to) { return std::fabs(SignedAngle(from, to)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float max_delta) {
  const Vector2 d = target - current;
  const float dist = d.Magnitude();
  if (dist <= max_delta || dist < 1e-6f) return target;
  return current + d / dist * max_delta;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float max_delta) {
  const Vector3 d = target - current;
  const float dist = d.Magnitude();
  if (dist <= max_delta || dist < 1e-6f) return target;
  return current + d / dist * max_delta;
}

}  // namespace zr
