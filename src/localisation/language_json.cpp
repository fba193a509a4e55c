/*
 * Parses a table from a resource or a string and looks texts up in it; the old table is dropped
 * first, so a failed reload leaves no stale texts.
 */
#include "localisation/language_json.hpp"

#include "platform/data/resources.hpp"

namespace zr {

bool LanguageJson::Load(std::string_view path) {
  m_node.reset();
  const std::optional<std::string> text = Resources::LoadText(path);
  if (!text) return false;
  return Parse(*text);
}

bool LanguageJson::Parse(std::string_view text) {
  m_node.reset();
  // With exceptions off, broken JSON comes back as a discarded value instead of a throw.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) return false;
  m_node = std::move(root);
  return true;
}

std::string LanguageJson::Get(std::string_view key, std::string_view def) const {
  // Valid JSON that is not an object counts as loaded but still yields def.
  if (!m_node || !m_node->is_object()) return std::string(def);
  const auto it = m_node->find(std::string(key));
  if (it == m_node->end() || !it->is_string()) return std::string(def);
  return it->get<std::string>();
}

}  // namespace zr
