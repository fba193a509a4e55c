/*
 * Turns stat values into short display text, rounding first and formatting afterwards.
 */
#include "ui/shop/number_format.hpp"

#include <cmath>
#include <cstdio>

namespace zr {

std::string NumberFormat::Whole(double value) {
  const double rounded = std::round(value);
  char buffer[32];
  // Rounding -0.4 gives negative zero, which would print as "-0"; the comparison swaps in a plain
  // 0.0.
  std::snprintf(buffer, sizeof buffer, "%.0f", rounded == 0.0 ? 0.0 : rounded);
  return buffer;
}

std::string NumberFormat::OneDecimal(double value) {
  const long long tenths = std::llround(value * 10.0);
  // A stat of 0 (a character without armour) reads "0", never a blank.
  if (tenths == 0) return "0";
  // The sign is kept apart because integer division loses it: -0.5 gives -5 tenths, and -5 / 10 is
  // 0. With magnitude 5 the result is "-0.5".
  const bool negative = tenths < 0;
  const long long magnitude = negative ? -tenths : tenths;
  std::string out = negative ? "-" : "";
  out += std::to_string(magnitude / 10);
  if (magnitude % 10 != 0) out += "." + std::to_string(magnitude % 10);
  return out;
}

}  // namespace zr
