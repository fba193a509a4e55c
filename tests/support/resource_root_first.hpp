#pragma once

#include <string>
#include <vector>

#include "platform/data/resources.hpp"

namespace zr {

// Puts a folder ahead of the resource roots for as long as it lives, so what it holds
// is found before the game's own files; the roots are as they were afterwards.
class ResourceRootFirst {
 public:
  explicit ResourceRootFirst(const std::string& folder) : m_roots(Resources::Roots()) {
    Resources::ClearRoots();
    Resources::AddRoot(folder);
    for (const std::string& root : m_roots) Resources::AddRoot(root);
  }
  ~ResourceRootFirst() {
    Resources::ClearRoots();
    for (const std::string& root : m_roots) Resources::AddRoot(root);
  }
  ResourceRootFirst(const ResourceRootFirst&) = delete;
  ResourceRootFirst& operator=(const ResourceRootFirst&) = delete;

 private:
  std::vector<std::string> m_roots;
};

}  // namespace zr
