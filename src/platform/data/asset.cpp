/*
 * Takes the text after the last slash; a path without one is returned whole.
 */
#include "platform/data/asset.hpp"

namespace zr {

std::string Asset::ResourceName() const {
  const std::size_t slash = m_resource_path.rfind('/');
  return slash == std::string::npos ? m_resource_path : m_resource_path.substr(slash + 1);
}

}  // namespace zr
