/*
 * Finds code point boundaries from the length the lead byte announces, cut short where the
 * continuation bytes end.
 */
#include "localisation/utf8_text.hpp"

namespace zr {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  // A stray continuation byte or invalid lead counts as one byte, so NextBoundary always advances
  // and CodePointCount ends.
  return 1;
}

}  // namespace

std::size_t Utf8Text::NextBoundary(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  const std::size_t length = SequenceLength(static_cast<unsigned char>(text[pos]));
  // D0 AF steps two bytes; E2 82 41 also stops after two, because 41 is no continuation byte.
  std::size_t end = pos + 1;
  while (end < pos + length && end < text.size() && IsContinuation(static_cast<unsigned char>(text[end]))) ++end;
  return end;
}

std::size_t Utf8Text::CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos = NextBoundary(text, pos)) ++count;
  return count;
}

}  // namespace zr
