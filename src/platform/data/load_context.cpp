/*
 * Tracks the JSON path for error lines, finds objects by path and runs work put off until the tree
 * exists.
 */
#include "platform/data/load_context.hpp"

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"

namespace zr {

std::string LoadContext::JsonPath() const {
  std::string out;
  for (const std::string& step : m_path) out += "/" + step;
  return out.empty() ? "/" : out;
}

void LoadContext::Error(std::string_view message) {
  ++m_errors;
  Log::Error(m_file + ": " + JsonPath() + ": " + std::string(message));
}

Object* LoadContext::ResolvePath(std::string_view path) const {
  if (m_template_root) return (path.empty() || path == ".") ? m_template_root : m_template_root->Find(path);
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Object* root : m_scene_roots) {
    // Only the first root of that name is searched: "A/B/C" looks for "B/C" below root "A".
    if (root->Name() == first) return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
  }
  return nullptr;
}

void LoadContext::RunDeferred() {
  std::vector<Deferred> work;
  // Swapped out first, so work deferred by a running function lands in the emptied list and waits
  // for another run.
  work.swap(m_deferred);
  const std::vector<std::string> saved = m_path;
  for (Deferred& d : work) {
    m_path = d.path;
    d.fn(*this);
  }
  m_path = saved;
}

}  // namespace zr
