#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace zr {

// Parses a JSON file; logs "<file>: line L, column C: <reason>" and answers none when
// it is missing or malformed.
std::optional<nlohmann::json> ReadJsonFile(const std::string& file);
std::optional<nlohmann::json> ParseJsonText(const std::string& text, const std::string& source);
std::optional<std::string> ReadTextFile(const std::string& file);

}  // namespace zr
