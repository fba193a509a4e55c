#pragma once

#include <cstddef>
#include <string_view>

namespace zr {

// Steps through UTF-8 text by whole code points, so a text shown letter by letter
// never ends in half a Cyrillic or Turkish letter.
class Utf8Text {
 public:
  // The byte offset just past the code point that starts at `pos` (the end for a
  // position at or past it). A broken sequence steps one byte.
  static std::size_t NextBoundary(std::string_view text, std::size_t pos);
  static std::size_t CodePointCount(std::string_view text);
};

}  // namespace zr
