#pragma once

namespace zr {

// The run-wide factors on credited money: the money counter multiplies every amount
// it adds by both. A money buff raises one while it runs and sets it back to 1 when
// it ends; the counter sets the five-times factor to 5 when a level starts.
struct MoneyMultipliers {
  static inline int MONEY_2X = 1;
  static inline int MONEY_5X = 1;
};

}  // namespace zr
