#pragma once

#include <algorithm>
#include <cmath>

namespace zr::math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Fraction(float x) { return x - std::floor(x); }
// x divided by a maximum, base or duration; a denominator of zero or below counts as 0.
inline float SafeRatio(float x, float denominator) { return denominator > 0.0f ? x / denominator : 0.0f; }

// Angle wrapped into [0, 360).
float Repeat360(float degrees);
// Angle wrapped into (-180, 180].
float WrapSigned180(float degrees);
// Shortest signed difference from `from` to `to`, in (-180, 180].
float DeltaAngle(float from, float to);
// Turns `current` toward `target` by at most `max_delta` degrees along the shorter arc.
float MoveTowardsAngle(float current, float target, float max_delta);

}  // namespace zr::math
