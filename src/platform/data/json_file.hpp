#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace zr {

// The deepest nesting of lists and objects a data file may have. An object tree takes
// two levels per generation ({"children": [{...}]}), so scenes and templates may nest
// objects about sixty deep; anything deeper is refused before it is built.
inline constexpr int kMaxJsonDepth = 128;

// Parses JSON text and never throws: a syntax error, a number beyond the range of a
// double or nesting deeper than kMaxJsonDepth answers none with
// "line L, column C[, at /json/path]: <reason>" in `error`.
std::optional<nlohmann::json> TryParseJson(const std::string& text, std::string& error);

// Parses a JSON file; logs "<file>: line L, column C: <reason>" and answers none when
// it is missing or malformed.
std::optional<nlohmann::json> ReadJsonFile(const std::string& file);
std::optional<nlohmann::json> ParseJsonText(const std::string& text, const std::string& source);
std::optional<std::string> ReadTextFile(const std::string& file);

}  // namespace zr
