#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zr {

// One loaded language table: a flat JSON object of keys to texts. A table that failed
// to load answers every key with the caller's default.
class LanguageJson {
 public:
  // Loads and parses the text resource at `path` (no extension); true when a table is
  // now held. A missing resource or broken JSON leaves no table.
  bool Load(std::string_view path);
  // The table from JSON text; false (and no table) when it does not parse.
  bool Parse(std::string_view text);
  bool IsLoaded() const { return m_node.has_value(); }

  // The text for `key`, or `def` when there is no table, no such member, or the member
  // is not a string.
  std::string Get(std::string_view key, std::string_view def = "") const;

 private:
  std::optional<nlohmann::json> m_node;
};

}  // namespace zr
