#pragma once

namespace zr {

// How a stat modifier acts. Percent kinds are factors: 2 doubles, 0.5 halves.
enum class StatModType : int {
  Flat = 0,
  PercentAdd = 1,
  PercentMult = 2,
};

}  // namespace zr
