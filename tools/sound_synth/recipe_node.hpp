#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zr::synth {

// One JSON value of a recipe together with its path from the file's root, so that every
// complaint says where the fault is. Unknown keys are refused: a misspelt "atack" would
// otherwise be silently ignored and the sound would quietly change.
class RecipeNode {
 public:
  RecipeNode(const nlohmann::json& value, std::string path) : m_value(&value), m_path(std::move(path)) {}

  const std::string& Path() const { return m_path; }
  bool Has(const std::string& key) const;
  RecipeNode Child(const std::string& key) const;
  std::optional<RecipeNode> Optional(const std::string& key) const;

  // The value must be an object holding only these keys.
  void ExpectObject(std::initializer_list<const char*> allowed_keys) const;
  std::vector<RecipeNode> Elements() const;
  std::vector<std::pair<std::string, RecipeNode>> Members() const;

  double Number() const;
  double Number(const std::string& key) const;
  double Number(const std::string& key, double fallback) const;
  // A number within [low, high].
  double NumberIn(const std::string& key, double fallback, double low, double high) const;
  double RequiredNumberIn(const std::string& key, double low, double high) const;
  std::string String() const;
  std::string String(const std::string& key) const;
  std::string String(const std::string& key, const std::string& fallback) const;

  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  const nlohmann::json* m_value;
  std::string m_path;
};

}  // namespace zr::synth
