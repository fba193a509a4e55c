#pragma once

#include <string>

namespace zr {

// The shop's number patterns.
class NumberFormat {
 public:
  // "0": the nearest whole number, halves away from zero (12.5 gives "13").
  static std::string Whole(double value);
  // "#.#": at most one decimal and no forced digits: 2 gives "2", 2.5 gives "2.5",
  // 0.5 gives ".5" and 0 gives an empty text.
  static std::string OneDecimal(double value);
};

}  // namespace zr
