/*
 * Reads typed values from parsed JSON and turns a mismatch into a RecipeError that carries the
 * value's path. Child, Elements and Members build that path as they descend, and the checks end in
 * Fail, which throws. A node holds a pointer into the JSON and no copy, so the document must
 * outlive the nodes made from it.
 */
#include "recipe_node.hpp"

#include <sstream>

#include "recipe_error.hpp"

namespace zr::synth {

// A key set to null counts as present, so it is refused by the later type check instead of taking
// the default.
bool RecipeNode::Has(const std::string& key) const { return m_value->is_object() && m_value->contains(key); }

RecipeNode RecipeNode::Child(const std::string& key) const {
  if (!Has(key)) Fail("missing \"" + key + "\"");
  return RecipeNode(m_value->at(key), m_path + "/" + key);
}

std::optional<RecipeNode> RecipeNode::Optional(const std::string& key) const {
  if (!Has(key)) return std::nullopt;
  return Child(key);
}

void RecipeNode::ExpectObject(std::initializer_list<const char*> allowed_keys) const {
  if (!m_value->is_object()) Fail("expected an object");
  for (const auto& [key, value] : m_value->items()) {
    bool known = false;
    for (const char* allowed : allowed_keys) known = known || key == allowed;
    if (known) continue;
    std::ostringstream list;
    for (const char* allowed : allowed_keys) list << (list.tellp() > 0 ? ", " : "") << allowed;
    // Fails on a node made for the unknown key, so the path points at that key and not at its
    // parent.
    RecipeNode(value, m_path + "/" + key).Fail("unknown key (expected one of: " + list.str() + ")");
  }
}

std::vector<RecipeNode> RecipeNode::Elements() const {
  if (!m_value->is_array()) Fail("expected an array");
  std::vector<RecipeNode> out;
  // The third layer gets the path /layers/2, as indices count from 0.
  for (std::size_t i = 0; i < m_value->size(); ++i) out.emplace_back((*m_value)[i], m_path + "/" + std::to_string(i));
  return out;
}

std::vector<std::pair<std::string, RecipeNode>> RecipeNode::Members() const {
  if (!m_value->is_object()) Fail("expected an object");
  std::vector<std::pair<std::string, RecipeNode>> out;
  for (const auto& [key, value] : m_value->items()) out.emplace_back(key, RecipeNode(value, m_path + "/" + key));
  return out;
}

double RecipeNode::Number() const {
  // Integers and fractions both pass; a number in quotes does not.
  if (!m_value->is_number()) Fail("expected a number");
  return m_value->get<double>();
}

double RecipeNode::Number(const std::string& key) const { return Child(key).Number(); }

double RecipeNode::Number(const std::string& key, double fallback) const { return Has(key) ? Number(key) : fallback; }

double RecipeNode::NumberIn(const std::string& key, double fallback, double low, double high) const {
  // The fallback is returned without a range check, so the caller must pick a sensible one.
  if (!Has(key)) return fallback;
  return RequiredNumberIn(key, low, high);
}

double RecipeNode::RequiredNumberIn(const std::string& key, double low, double high) const {
  const RecipeNode child = Child(key);
  const double value = child.Number();
  // Both bounds are allowed values.
  if (value < low || value > high) {
    std::ostringstream reason;
    reason << value << " is out of range [" << low << ", " << high << "]";
    child.Fail(reason.str());
  }
  return value;
}

std::string RecipeNode::String() const {
  if (!m_value->is_string()) Fail("expected a string");
  return m_value->get<std::string>();
}

std::string RecipeNode::String(const std::string& key) const { return Child(key).String(); }

std::string RecipeNode::String(const std::string& key, const std::string& fallback) const {
  return Has(key) ? String(key) : fallback;
}

void RecipeNode::Fail(const std::string& reason) const {
  // The root's path is empty and is shown as "/".
  throw RecipeError((m_path.empty() ? std::string("/") : m_path) + ": " + reason);
}

}  // namespace zr::synth
