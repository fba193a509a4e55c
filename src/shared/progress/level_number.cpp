/*
 * Reads a level number out of a name by joining all its digits, even separated ones: "a1_b2" gives
 * 12, not 1 or 2.
 */
#include "shared/progress/level_number.hpp"

#include <limits>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"

namespace zr {

int LevelNumberFromName(std::string_view name) {
  long long number = 0;
  bool any_digit = false;
  for (const char c : name) {
    if (c < '0' || c > '9') continue;
    any_digit = true;
    number = number * 10 + (c - '0');
    // Tested after each digit, so the number is at most INT_MAX before the next multiplication and
    // the wide type cannot overflow.
    if (number > std::numeric_limits<int>::max()) {
      Log::Warning("Level number of '" + std::string(name) + "' is out of range; using 0");
      return 0;
    }
  }
  if (!any_digit) {
    Log::Warning("No level number in the name '" + std::string(name) + "'; using 0");
    return 0;
  }
  return static_cast<int>(number);
}

int CurrentLevelNumber() { return LevelNumberFromName(Engine::Current().ActiveScene().Name()); }

}  // namespace zr
