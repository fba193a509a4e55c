#include "platform/data/json_file.hpp"

#include <fstream>
#include <sstream>

#include "platform/core/log.hpp"

namespace zr {

std::optional<std::string> ReadTextFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::optional<nlohmann::json> ParseJsonText(const std::string& text, const std::string& source) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // Turn the byte offset into a line and column people can find.
    std::size_t line = 1, col = 1;
    for (std::size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        col = 1;
      } else {
        ++col;
      }
    }
    std::string reason = e.what();
    const std::size_t colon = reason.find(": ", reason.find("parse error"));
    if (colon != std::string::npos) reason = reason.substr(colon + 2);
    Log::Error(source + ": line " + std::to_string(line) + ", column " + std::to_string(col) + ": " + reason);
    return std::nullopt;
  }
}

std::optional<nlohmann::json> ReadJsonFile(const std::string& file) {
  auto text = ReadTextFile(file);
  if (!text) {
    Log::Error(file + ": cannot be read");
    return std::nullopt;
  }
  return ParseJsonText(*text, file);
}

}  // namespace zr
