#pragma once

#include <string_view>

namespace zr {

// The number in a scene or button name: every non-digit dropped, the rest read as a
// decimal ("level_3" is 3, "net_level_12" is 12). A name without digits, or with
// more than a level number can hold, gives 0 and a log line.
int LevelNumberFromName(std::string_view name);

// The number in the open scene's name.
int CurrentLevelNumber();

}  // namespace zr
