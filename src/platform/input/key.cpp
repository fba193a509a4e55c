/*
 * Converts between Key values and their text names, in both directions, from a single table. The
 * numeric value of a Key is its index in that table, so one lookup scans for the text and casts
 * the index, while the other indexes directly. The table is constexpr, so neither lookup changes
 * any state. The two are inverses for the keys from A to KeypadEnter, which holds as long as the
 * names are distinct and stand in enum order.
 */
#include "platform/input/key.hpp"

#include <array>
#include <string>

namespace zr {
namespace {

// Entry i must name the enumerator with value i: A is 0, Digit0 is 26, Space is 36 and KeypadEnter
// is 73, the last before Count at 74. A key inserted in the enum needs its name at the same place
// here, or the keys after it take a neighbour's name. Too many entries fail to compile, but too
// few do not: the array fills the rest with empty views, and an empty name would then match the
// first of those.
constexpr std::array<std::string_view, kKeyCount> kNames = {"A",
                                                            "B",
                                                            "C",
                                                            "D",
                                                            "E",
                                                            "F",
                                                            "G",
                                                            "H",
                                                            "I",
                                                            "J",
                                                            "K",
                                                            "L",
                                                            "M",
                                                            "N",
                                                            "O",
                                                            "P",
                                                            "Q",
                                                            "R",
                                                            "S",
                                                            "T",
                                                            "U",
                                                            "V",
                                                            "W",
                                                            "X",
                                                            "Y",
                                                            "Z",
                                                            "0",
                                                            "1",
                                                            "2",
                                                            "3",
                                                            "4",
                                                            "5",
                                                            "6",
                                                            "7",
                                                            "8",
                                                            "9",
                                                            "Space",
                                                            "Escape",
                                                            "Return",
                                                            "Tab",
                                                            "Backspace",
                                                            "LeftControl",
                                                            "RightControl",
                                                            "LeftShift",
                                                            "RightShift",
                                                            "LeftAlt",
                                                            "RightAlt",
                                                            "Up",
                                                            "Down",
                                                            "Left",
                                                            "Right",
                                                            "F1",
                                                            "F2",
                                                            "F3",
                                                            "F4",
                                                            "F5",
                                                            "F6",
                                                            "F7",
                                                            "F8",
                                                            "F9",
                                                            "F10",
                                                            "F11",
                                                            "F12",
                                                            "Keypad0",
                                                            "Keypad1",
                                                            "Keypad2",
                                                            "Keypad3",
                                                            "Keypad4",
                                                            "Keypad5",
                                                            "Keypad6",
                                                            "Keypad7",
                                                            "Keypad8",
                                                            "Keypad9",
                                                            "KeypadEnter"};

}  // namespace

// Linear search with an exact, case-sensitive comparison, so "space" finds nothing while "Space"
// gives Key::Space. For "0" the loop stops at index 26, which casts to Key::Digit0: the digit
// names are the bare digits, unlike their enumerators.
std::optional<Key> KeyFromName(std::string_view name) {
  for (int i = 0; i < kKeyCount; ++i) {
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<Key>(i);
  }
  // An empty name ends here too, because no entry of the full table is empty.
  return std::nullopt;
}

// The returned view points at a string literal, so it stays valid for the whole run and the caller
// need not keep a copy.
std::string_view KeyName(Key key) {
  const int i = static_cast<int>(key);
  // Key::Count, or an integer outside the enum cast to Key, would index beyond the array, so both
  // ends of the range are checked first. The "?" is no key's name: KeyFromName turns it into none.
  return i >= 0 && i < kKeyCount ? kNames[static_cast<std::size_t>(i)] : std::string_view("?");
}

}  // namespace zr
