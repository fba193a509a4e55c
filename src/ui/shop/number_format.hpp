#pragma once

#include <string>

namespace zr {

// The shop's number patterns.
class NumberFormat {
 public:
  // "0": the nearest whole number, halves away from zero (12.5 gives "13").
  static std::string Whole(double value);
  // At most one decimal, no trailing zero: 2 gives "2", 2.5 gives "2.5", 0.5 gives
  // "0.5" and 0 gives "0".
  static std::string OneDecimal(double value);
};

}  // namespace zr
